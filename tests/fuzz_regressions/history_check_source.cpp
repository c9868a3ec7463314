// The history fuzzer's check, compiled into this suite as the fuzzer compiles it into itself.
#include "fuzz/history_check.cpp"
