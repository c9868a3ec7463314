// libFuzzer target: a record file of arbitrary bytes is loaded, its lines split and ranked, and a score entered.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "fuzz/record_file_check.h"

namespace {

std::unique_ptr<TRecordFileCheck> check;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The records window is a real widget; it needs an application but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    check = std::make_unique<TRecordFileCheck>();
    if (!check->Ready()) {
        std::fprintf(stderr, "no folder for the record file\n");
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
