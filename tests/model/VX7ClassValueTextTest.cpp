#include "model/BankBuilder.h"
#include "model/PopupMenuShower.h"
#include "model/VX7Class.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
/** A model whose program bank holds programs 1-6 (5 named, 6 empty) and whose arpeggiator
    bank holds a stored preset 1, so that "Edited Arp" is seen to win over it. */
struct SmallModel
{
    SmallModel()
    {
        model.getBank (138)->indexBank (138,
                                        BankBuilder::programs()
                                            .with (1, BankBuilder::payload ("Init", 60))
                                            .with (5, BankBuilder::payload ("Grand Piano", 60))
                                            .upTo (7)
                                            .block(),
                                        6);
        model.getBank (168)->indexBank (168,
                                        BankBuilder::arps()
                                            .with (1, BankBuilder::payload ("Stored", 80))
                                            .with (2, BankBuilder::payload ("Up Down", 80))
                                            .upTo (3)
                                            .block(),
                                        2);
    }

    VX7Class model;
};

class AnswerWith : public PopupMenuShower
{
public:
    explicit AnswerWith (int id) : id (id) {}
    int showAndWait (juce::PopupMenu&, juce::LookAndFeel&) override { return id; }
    int id;
};
} // namespace

TEST (VX7ClassValueTexts, ObjectNamesFromTheModelsBanks)
{
    SmallModel m;
    EXPECT_EQ (m.model.formatValue (5, 2100), "5 Grand Piano         ");
    EXPECT_EQ (m.model.formatValue (5, 2101), "Grand Piano         ");
    EXPECT_EQ (m.model.objectNameText (2102, 5), "5 Grand Piano         ");
    EXPECT_EQ (m.model.formatValue (6, 2100), "6 ");    // an empty entry
    EXPECT_EQ (m.model.formatValue (9000, 2100), "9000 "); // past the bank
    EXPECT_EQ (m.model.formatValue (0, 2100), "NONE");
    EXPECT_EQ (m.model.formatValue (1, 2900), "Edited Arp");
    EXPECT_EQ (m.model.formatValue (1, 2901), "Stored              ");
    EXPECT_EQ (m.model.formatValue (2, 2900), "2 Up Down             ");
    EXPECT_EQ (m.model.formatValue (3, 2200), "3 ");    // the FX chain bank is empty
    EXPECT_EQ (m.model.formatValue (60, 777), "C4");
}

TEST (VX7ClassValueTexts, ValueMenuOfProgramNames)
{
    SmallModel m;
    AnswerWith second (2);
    EXPECT_EQ (m.model.showValueMenu (4, 2100, 6, second), 5);
    AnswerWith dismissed (0);
    EXPECT_EQ (m.model.showValueMenu (4, 2100, 6, dismissed), std::nullopt);
}

// A transfer rewrites a bank under the model's lock while the host asks for parameter
// texts on its own thread: every text read is one of the two whole names.
TEST (VX7ClassValueTexts, ThreadedNamesDuringABankRewrite)
{
    SmallModel m;
    const auto shortName = BankBuilder::payload ("Short", 30);
    const auto longName = BankBuilder::payload ("A Much Longer Name", 400);
    std::atomic<bool> done { false };

    std::thread transfer ([&]
    {
        for (int i = 0; i < 2000; ++i)
        {
            const auto& payload = (i % 2 == 0) ? longName : shortName;
            const juce::ScopedLock sl (m.model.getLock());
            m.model.getBank (138)->replaceEntry (5, payload.data(), payload.size());
        }
        done = true;
    });

    int reads = 0, strange = 0;
    while (! done || reads == 0)
    {
        const auto text = m.model.formatValue (5, 2100);
        if (text != "5 Short               " && text != "5 A Much Longer Name  " && text != "5 Grand Piano         ")
            ++strange;
        ++reads;
    }
    transfer.join();
    EXPECT_EQ (strange, 0) << "of " << reads << " reads";
}
