// The armed places of the fault seam: a plain set, empty in the program.
#include "core/fault_points.h"

#include <set>

#include "core/errors.h"

namespace {

std::set<std::string>& Armed()
{
    static std::set<std::string> places;
    return places;
}

} // namespace

void ArmFault(const std::string& place) { Armed().insert(place); }

void DisarmFaults() { Armed().clear(); }

void FaultPoint(const char* place)
{
    if (Armed().empty() || Armed().erase(place) == 0)
        return;
    throw EZelmarError(TFaultCode::AtPoint, place);
}
