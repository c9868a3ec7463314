# The game's floors: one static library per folder, linked PRIVATE to the floors below it, and a check of
# every include, since all of them are written from the project's root and the compiler alone cannot refuse
# one that climbs.

# zelmar_layer(<folder> [USES <lower folders>...] [QT <Qt targets>...]): the library zelmar_<folder> of the
# folder's sources, which may include its own headers and those of the folders it uses. Every file of the
# folder, the program's entry included, is kept as ZELMAR_FILES_<folder> for the include check and lupdate.
function(zelmar_layer folder)
  cmake_parse_arguments(LAYER "" "" "USES;QT" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  set_property(GLOBAL PROPERTY ZELMAR_FILES_${folder} ${files})
  set(sources ${files})
  list(FILTER sources EXCLUDE REGEX "/app/main\\.cpp$")
  add_library(zelmar_${folder} STATIC ${sources})
  foreach(lower IN LISTS LAYER_USES)
    target_link_libraries(zelmar_${folder} PRIVATE zelmar_${lower})
  endforeach()
  target_link_libraries(zelmar_${folder} PRIVATE ${LAYER_QT})
  set_property(GLOBAL APPEND PROPERTY ZELMAR_LAYERS ${folder})
  set_property(GLOBAL PROPERTY ZELMAR_USES_${folder} ${folder} ${LAYER_USES})
endfunction()

# After every layer and every test suite is declared: the target that fails the build on an include of a floor a
# folder may not use.
function(zelmar_check_layers)
  get_property(layers GLOBAL PROPERTY ZELMAR_LAYERS)
  set(rules "")
  set(watched "")
  foreach(folder IN LISTS layers)
    get_property(uses GLOBAL PROPERTY ZELMAR_USES_${folder})
    list(JOIN uses "," allowed)
    list(APPEND rules "${folder}=${allowed}")
    get_property(files GLOBAL PROPERTY ZELMAR_FILES_${folder})
    list(APPEND watched ${files})
  endforeach()
  # The test suites of the floors, as tests/CMakeLists.txt gives them.
  get_property(test_rules GLOBAL PROPERTY ZELMAR_TEST_RULES)
  foreach(rule IN LISTS test_rules)
    list(APPEND rules "${rule}")
    string(REGEX REPLACE "=.*$" "" suite "${rule}")
    file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${suite}/*.cpp ${CMAKE_SOURCE_DIR}/${suite}/*.h)
    list(APPEND watched ${files})
  endforeach()
  list(JOIN rules "|" rules_text)
  set(stamp ${CMAKE_BINARY_DIR}/layers.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DRULES=${rules_text}" -DROOT=${CMAKE_SOURCE_DIR} -DSTAMP=${stamp}
            -P ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
    DEPENDS ${watched} ${CMAKE_SOURCE_DIR}/cmake/check_layers.cmake
    COMMENT "Checking that no include climbs a floor" VERBATIM)
  add_custom_target(zelmar_layers ALL DEPENDS ${stamp})
endfunction()
