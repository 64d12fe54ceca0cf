/*
 * Writes shift and velocity patterns, which share one layout and differ only in the step values
 * allowed. write() checks the values and the step count before makePattern() lays them out.
 */
#include "PatternWriter.h"
#include "Payload.h"

#include <cstdlib>

std::string PatternWriter::makePattern (const std::string& name, const std::vector<int>& steps)
{
    Payload p;
    p.setName (name);
    p.put16 (20, (int) steps.size());
    // Makes each pattern 86 bytes long, whatever its count, with zeros in the unused steps. More
    // than maxSteps steps would run past that, so the caller limits them.
    p.ensure (22 + 2 * maxSteps);
    // Negative shifts are stored in two's complement: -12 becomes FF F4.
    for (size_t i = 0; i < steps.size(); ++i)
        p.put16 (22 + 2 * i, steps[i]);
    return p.str();
}

bool PatternWriter::write (const Catalogue& catalogue, BankWriter& bank, Kind kind)
{
    const int low = kind == Kind::shift ? -48 : 1, high = kind == Kind::shift ? 48 : 127;
    for (const auto& r : catalogue.records())
    {
        std::vector<int> steps;
        bool stepsOk = true;
        for (const auto& w : r.words (2))
        {
            steps.push_back (std::atoi (w.c_str()));
            stepsOk = stepsOk && steps.back() >= low && steps.back() <= high;
        }
        if (r.text (1).empty() || r.text (1).size() > 20 || steps.empty() || steps.size() > maxSteps || ! stepsOk)
            catalogue.fail (r, "a pattern needs a name and 1-32 steps within range");
        else if (! bank.add (r.number (0), makePattern (r.text (1), steps)))
            catalogue.fail (r, "pattern number outside the bank or used twice");
    }
    return ! catalogue.failed();
}
