// libFuzzer target: a history of arbitrary bytes is read whole and in pieces, and a game appended to it.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "fuzz/history_check.h"

namespace {

std::unique_ptr<THistoryCheck> check;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    check = std::make_unique<THistoryCheck>();
    if (!check->Ready()) {
        std::fprintf(stderr, "no folder for the history\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string broken = check->Check(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
