#include "part_b/answer_key.h"

#include "scoring/whole_number.h"

namespace part_b {
namespace {

// The heat is 659 kJ; the box is labelled in joules, so both the kilojoule figure the key was
// written with and the true joule value count.
constexpr std::int32_t heatKilojoules = 659;
constexpr std::int32_t heatJoules = 659000;
constexpr std::int32_t voltageVolts = 380;

bool isHeatRight(const std::u16string &heat)
{
    return scoring::readsAs(heat, heatKilojoules) || scoring::readsAs(heat, heatJoules);
}

} // namespace

scoring::Verdict<TypedAnswer> judge(const AnswerSheet &sheet)
{
    if (scoring::isInError(sheet.heat))
        return TypedAnswer::Heat;
    if (scoring::isInError(sheet.voltage))
        return TypedAnswer::Voltage;
    std::int32_t correct = 0;
    if (isHeatRight(sheet.heat))
        ++correct;
    if (scoring::readsAs(sheet.voltage, voltageVolts))
        ++correct;
    if (sheet.yesChecked)
        ++correct;
    return correct;
}

} // namespace part_b
