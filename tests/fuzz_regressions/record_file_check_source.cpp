// The fuzzer's check, compiled into this suite as the fuzzer compiles it into itself.
#include "fuzz/record_file_check.cpp"
