# The two everyday commands: `make run` and `make test`. Both install missing packages first.
BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
# ON makes every compiler warning an error in the plain and the sanitizer builds, as CI builds them.
WERROR     ?= OFF

.PHONY: setup configure build run test package bench test-sanitize fuzz clean

setup:
	@scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZELMAR_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only the game itself is built: the tests and benchmarks wait for `make test` and `make bench`.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target zelmar
	$(BUILD)/zelmar

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The Debian package of the installed game, made from the same build: $(BUILD)/zelmar_<version>_<arch>.deb.
package: build
	@cd $(BUILD) && cpack -G DEB

# Benchmarks in a Release build of their own; each prints its ratio against a floor measured in the same run.
bench:
	@scripts/setup.sh --bench
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-bench -j $(JOBS) --target zelmar_bench
	build-bench/bench/zelmar_bench

# The whole suite under AddressSanitizer and UBSan; any report fails the run.
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/data/lsan-qt.supp
test-sanitize: setup
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMAR_SANITIZE=ON -DZELMAR_WERROR=$(WERROR) >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@$(SANITIZER_ENV) ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# The record file's fuzzer, then the history's (clang's libFuzzer), for FUZZ_SECONDS each; inputs that break
# them land in build-fuzz/crashes/.
FUZZ_SECONDS ?= 120
fuzz:
	@scripts/setup.sh --sanitize
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELMAR_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target record_file_fuzzer history_fuzzer
	@mkdir -p build-fuzz/corpus build-fuzz/history-corpus build-fuzz/crashes
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/data/lsan-qt.supp build-fuzz/fuzz/record_file_fuzzer \
	  -max_total_time=$(FUZZ_SECONDS) -max_len=4096 -timeout=10 -print_final_stats=1 \
	  -artifact_prefix=build-fuzz/crashes/ build-fuzz/corpus fuzz/corpus
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/data/lsan-qt.supp build-fuzz/fuzz/history_fuzzer \
	  -max_total_time=$(FUZZ_SECONDS) -max_len=8192 -timeout=10 -print_final_stats=1 \
	  -artifact_prefix=build-fuzz/crashes/history- build-fuzz/history-corpus fuzz/history_corpus

clean:
	rm -rf $(BUILD) build-*
