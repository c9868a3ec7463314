// The game's run-time faults, each carrying a code: the words that tell the player are made where one is caught.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

enum class TFaultCode : uint8_t {
    RangeError,  // an index or a value outside its range
    IntOverflow, // arithmetic that would wrap
    Busy,        // work asked of a worker that is still busy
    AtPoint,     // a fault point fired; the detail names the point
};

class EZelmarError : public std::exception {
public:
    explicit EZelmarError(TFaultCode code, std::string detail = {}) : FCode(code), FDetail(std::move(detail)) {}
    TFaultCode Code() const { return FCode; }
    const std::string& Detail() const { return FDetail; }
    // The code's name, for logs; the player reads a translated message instead.
    const char* what() const noexcept override;

private:
    TFaultCode FCode;
    std::string FDetail;
};

class ERangeError : public EZelmarError {
public:
    ERangeError() : EZelmarError(TFaultCode::RangeError) {}
};

class EIntOverflow : public EZelmarError {
public:
    EIntOverflow() : EZelmarError(TFaultCode::IntOverflow) {}
};
