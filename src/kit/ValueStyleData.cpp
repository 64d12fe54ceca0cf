/*
 * Converts a value and its range into picture positions, and drag distances back into values, in
 * double arithmetic, so that a difference such as maximum - value cannot overflow an int.
 * Fractional results go through truncated() on their way to int. The drag functions do not limit
 * their result to the range; clampToRange is a separate step.
 */
#include "ValueStyleData.h"

#include <cmath>
#include <limits>

namespace
{
/** Truncates toward zero into an int, saturating, and reads a NaN as 0. */
int truncated (double x)
{
    if (std::isnan (x))
        return 0;
    // Tested before the cast, because converting a double outside int's range is undefined.
    if (x >= (double) std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (x <= (double) std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return (int) x;
}
} // namespace

namespace ValueStyleData
{
int clampToRange (int value, int minimum, int maximum)
{
    // The upper limit goes first so that the minimum wins: for 7 in a range from 10 to 5, 7
    // becomes 5, then 10.
    if (value > maximum)
        value = maximum;
    return value < minimum ? minimum : value;
}

int knobFrame (int value, int minimum, int range)
{
    if (range == 0)
        return 0;
    // 300 / 5.3 written as 3000 / 53, so that whole numbers give exact quotients and an
    // exact half rounds to even, as it should.
    const double frame = 3000.0 * ((double) value - minimum) / (53.0 * range);
    // With a range of 127, 118 steps above the minimum give 52.59, rounded to 53, while 119 give
    // 53.04 and so 54.
    if (frame > 53.0)
        return 54;
    if (frame < 0.0)
        return 0;
    return truncated (std::nearbyint (frame));
}

int faderThumbOffset (int value, int maximum, int range, int trackSteps)
{
    if (range == 0)
        return 1;
    return truncated (((double) maximum - value) * trackSteps / range + 1.0);
}

int faderValueAt (double pixels, int maximum, int range, int trackSteps)
{
    // The distance is truncated before the subtraction: with maximum and range 127 over 100 steps,
    // 10 pixels make 12.7, cut to 12, giving 115 rather than 114.
    return truncated ((double) maximum - (double) truncated (pixels * range / trackSteps));
}

int sliderThumbOffset (int value, int minimum, int range, int trackSteps, int lead)
{
    if (range == 0)
        return lead;
    return truncated (((double) value - minimum) * trackSteps / range + lead);
}

int sliderValueAt (double pixels, int minimum, int range, int trackSteps)
{
    return truncated ((double) minimum + pixels * range / trackSteps);
}

int knobDragValue (int start, double dx, double dy, double divisor)
{
    // Each axis is cut on its own: at divisor 2, dx 3 and dy -3 add 1 + 1, not 3.
    return truncated ((double) start + truncated (dx / divisor) - truncated (dy / divisor));
}

double knobDragDivisor (int maximum)
{
    return maximum < 15 ? 15.0 : 2.0;
}
} // namespace ValueStyleData
