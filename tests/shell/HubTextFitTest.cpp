/*
 * Opens the hub's pages one after another at two window sizes and reports each text that has too
 * little room and each visible child that its page cuts. Two checks feed the same list of faults:
 * faultsOf walks the component tree and compares measured text widths with the room textsOf
 * computes, while drawnTextFaults paints the whole hub through a recorder and inspects the lines
 * that come out. The hub test then sets aside what the exceptions table covers, and fails if an
 * entry there matched nothing. Two small tests at the end give both checks components with known
 * faults, so a check that stops seeing them is noticed. Since textsOf repeats the controls' layout
 * arithmetic, it has to change together with their painting.
 */
#include "shell/HubFixture.h"

#include "browsers/FxcSelClass.h"
#include "browsers/LibBut.h"
#include "browsers/ObjSelClass.h"
#include "browsers/StpSelClass.h"
#include "browsers/iPrgSelClass.h"
#include "editors/CopyDialogFrame.h"
#include "editors/program/FxEditClass.h"
#include "editors/program/PrgSelClass.h"
#include "editors/program/Prg_Copy.h"
#include "editors/program/ProgramEdit.h"
#include "editors/program/ProgramTWXEdit.h"
#include "editors/program/VinfoPclass.h"
#include "editors/setup/SetupEdit.h"
#include "editors/setup/SetupPage.h"
#include "editors/setup/Setp_Zone.h"
#include "editors/setup/Stp_Copy.h"
#include "kit/HeaderLabel.h"
#include "kit/KitFont.h"
#include "kit/OrvCont.h"
#include "kit/ValueControlSkin.h"
#include "kit/WynCont.h"
#include "kit/WynLabel.h"
#include "kit/i_Control.h"
#include "shell/AboutPanel.h"
#include "shell/ChMixerComp.h"
#include "shell/KeyBrd.h"
#include "shell/MIDI_Setup.h"
#include "shell/RecTrn.h"
#include "shell/WriteSnd.h"
#include "shell/kontrols.h"
#include "support/DrawnTextRecorder.h"
#include "kit/KitPaintCache.h"

#include <set>
#include <typeinfo>

namespace hub_text_fit
{
/** One line of text as a control draws it: the font, and the width it has to stand in
    without touching the edges of what frames it. */
struct DrawnText
{
    juce::String text;
    juce::Font font;
    float available;
};

/** A drawn box's edges: a push button's box stands 2 pixels in from its sides, with a
    2-pixel border; the value faces end in rounded caps. */
constexpr float buttonInset = 2.0f + 2.0f, faceInset = 3.0f;

/** The lines of text that a button, a label or a value box draws, as their painters lay
    them out; nothing for any other component. */
std::vector<DrawnText> textsOf (const juce::Component& c)
{
    std::vector<DrawnText> out;
    auto add = [&out] (const juce::String& text, const juce::Font& font, float available) {
        // Blank texts are dropped, but the others are kept untrimmed, so leading and trailing
        // blanks count towards the measured width.
        if (text.trim().isNotEmpty())
            out.push_back ({ text, font, available });
    };
    // The first cast that succeeds decides, so a class derived from another one in this chain must
    // be tested before its base.
    if (auto* b = dynamic_cast<const WynBut*> (&c))
    {
        auto caption = WynBut::captionArea (b->getWidth(), b->getHeight(), b->boxHeight);
        // A toggle lamp takes the right part of the button: with the lamp starting at x = 50 the
        // caption has to end at 49.
        if (b->showsToggleLamp())
            caption.setRight (WynBut::lampArea (b->getWidth(), b->getHeight()).getX() - 1);
        // The inset is 4 on each side, so a caption area 80 wide leaves 72 for the text. A very
        // narrow button gives a negative width, which any text that is not blank exceeds.
        add (b->text, kitFont (b->fontHeight), (float) caption.getWidth() - 2.0f * buttonInset);
    }
    else if (auto* l = dynamic_cast<const WynLabel*> (&c))
    {
        // Only the status frame costs room, 4 pixels in all: a label 100 wide leaves 96 with it
        // and 100 in the other modes.
        add (l->getText(), l->labelFont(), (float) l->getWidth() - (l->frameMode == WynLabel::statusFrame ? 4.0f : 0.0f));
    }
    else if (auto* label = dynamic_cast<const juce::Label*> (&c))
    {
        const auto font = label->getFont();
        const auto border = label->getBorderSize();
        // With a font 12 high, an inner height of 23 is still measured as one line, while 24 is
        // left out because wrapped text may be longer in total than the label is wide.
        const int height = label->getHeight() - border.getTopAndBottom();
        // A label tall enough for two lines wraps its text instead.
        if ((float) height < 2.0f * font.getHeight())
            add (label->getText(), font, (float) (label->getWidth() - border.getLeftAndRight()));
    }
    else if (auto* lib = dynamic_cast<const LibBut*> (&c))
    {
        add (lib->caption, kitFont (lib->fontSize), (float) lib->getWidth() - 10.0f);
    }
    else if (auto* box = dynamic_cast<const OrvCont*> (&c))
    {
        // Home bounds are unscaled, so the width is multiplied by the scale, and the fonts below
        // likewise. A home width of 100 at scale 1.5 gives 150, and a 12 font becomes 18.
        const float s = box->getScale(), w = box->getHomeBounds().getWidth() * s;
        const auto labelFont = kitFont (box->labelFontHeight * s);
        const auto valueFont = kitFont (box->valueFontHeight * s, box->valueBold ? juce::Font::bold : juce::Font::plain);
        // A hidden label is not measured here; where a setup page draws it instead,
        // checkSetupCaptions deals with it.
        const bool labelShown = ! box->hideLabel;
        switch (box->getStyle())
        {
            case OrvCont::field:
            case OrvCont::dragField:
            case OrvCont::fieldAlt:
            case OrvCont::faceField:
                // The value stands inside the face and loses 3 pixels at each end, so a box 80
                // wide leaves 74, while the label may use all 80.
                add (box->getValueText(), valueFont, w - 2.0f * faceInset);
                if (labelShown)
                    add (box->getLabel(), labelFont, w);
                break;
            case OrvCont::wideField:
                // The value face stops growing at 180 home units: at scale 1 a box 300 wide still
                // gives its value only 174, though its label gets the full 300.
                add (box->getValueText(), valueFont, juce::jmin (w, 180.0f * s) - 2.0f * faceInset);
                if (labelShown)
                    add (box->getLabel(), labelFont, w);
                break;
            case OrvCont::plainText:
            case OrvCont::knob:
            case OrvCont::fader:
                // These styles take no inset off the value, so it may be as wide as the box.
                add (box->getValueText(), valueFont, w);
                if (labelShown)
                    add (box->getLabel(), labelFont, w);
                break;
            // Only the caption is measured. The 30 units taken off grow with the scale, so a home
            // width of 120 at scale 2 leaves 240 - 60 = 180.
            case OrvCont::lamp:
                // The caption stands right of the lamp, to the box's end.
                if (labelShown)
                    add (box->getLabel(), labelFont, w - 30.0f * s);
                break;
            case OrvCont::lampCentred:
            case OrvCont::slider:
                if (labelShown)
                    add (box->getLabel(), labelFont, w);
                break;
            // A style without a case yields no text and so passes unmeasured; a new style that
            // draws text needs its own case here.
            default: break;
        }
    }
    else if (auto* control = dynamic_cast<const WynCont*> (&c))
    {
        // Width and font sizes both stay in home units here, with no scale applied to either, so
        // the comparison is still like with like.
        const float w = (float) control->getHomeBounds().getWidth();
        const auto& label = control->getLabel();
        const auto& value = control->getValueText();
        switch (control->getType())
        {
            case WynCont::valueField:
            case WynCont::stepperField:
                add (label, kitFont (12.0f), w);
                add (value, kitFont (12.0f), w - 2.0f * faceInset);
                break;
            // The lamp side costs 36 pixels: a control 100 wide leaves 64 for the label.
            case WynCont::lampSwitch: add (label, kitFont (12.0f), w - 36.0f); break;
            case WynCont::lampBelow:
            case WynCont::latchButton: add (label, kitFont (12.0f), w); break;
            case WynCont::rotaryKnob:
            case WynCont::verticalFader:
                add (label, kitFont (12.0f), w);
                add (value, kitFont (11.0f), w);
                break;
            case WynCont::barFader:
            case WynCont::drawbar: add (value, kitFont (11.0f), w); break;
            case WynCont::valueBox:
                add (label, kitFont (12.0f), w);
                // The value is held against the skin's fixed box width, whatever the width of the
                // control, while the label above uses the control's own.
                add (value, kitFont (9.0f), (float) ValueControlSkin::valueBoxWidth);
                break;
            default: break;
        }
    }
    return out;
}

/** What a visible control must not do: a text wider than its box, or a child standing
    out of the part of its page that can be seen. */
struct Fault
{
    // The short key that an exception is matched against. It leaves out sizes and positions, so an
    // entry keeps matching when the layout shifts a little.
    juce::String what;
    // The full message for the failure report. For drawn texts it also holds font and position,
    // and serves as the key that keeps the same fault from being reported twice.
    juce::String describe;
};

// Builds a label for messages from the object's actual class plus its component ID, or its name if
// it has no ID. The spelling of the class differs between compilers, so an exception is better
// matched on the ID or the name.
juce::String nameOf (const juce::Component& c)
{
    juce::String name = typeid (c).name();
    if (c.getComponentID().isNotEmpty())
        name << " '" << c.getComponentID() << "'";
    else if (c.getName().isNotEmpty())
        name << " '" << c.getName() << "'";
    return name;
}

/** Components whose children are their own business: the framework's editors and
    scrolling views clip what they hold. */
bool clipsItsChildren (const juce::Component& c)
{
    return dynamic_cast<const juce::TextEditor*> (&c) != nullptr || dynamic_cast<const juce::Viewport*> (&c) != nullptr
           || dynamic_cast<const juce::ListBox*> (&c) != nullptr || dynamic_cast<const juce::ComboBox*> (&c) != nullptr;
}

// Walks the visible descendants depth first, with a hidden child taking its whole subtree out of
// the check. Positions are converted to hub coordinates and held against the same area at every
// depth, so a grandchild is compared with the page and not with its direct parent.
void checkChildren (const juce::Component& parent, const juce::Component& hub, juce::Rectangle<int> visibleArea,
                    std::vector<Fault>& faults)
{
    for (auto* child : parent.getChildren())
    {
        if (! child->isVisible())
            continue;
        // A child wholly outside is parked where nobody sees it; one that is cut is a fault.
        const auto inHub = hub.getLocalArea (&parent, child->getBounds());
        // With a visible area from x = 0 to 200, a child from 180 to 220 is a fault, one from 160
        // to 200 fits, and one starting at 200 does not intersect and passes. A child of zero
        // width or height never intersects either.
        if (visibleArea.intersects (inHub) && ! visibleArea.contains (inHub))
            faults.push_back ({ "outside " + nameOf (*child),
                                nameOf (*child) + " at " + inHub.toString() + " outside " + visibleArea.toString() });
        // Texts are measured even for a child parked outside the visible area.
        for (const auto& t : textsOf (*child))
        {
            // A text exactly as wide as its room passes; only a wider one is a fault.
            const float needed = t.font.getStringWidthFloat (t.text);
            if (needed > t.available)
                faults.push_back ({ "text \"" + t.text + "\"",
                                    "\"" + t.text + "\" of " + nameOf (*child) + " needs " + juce::String (needed, 1) + " of "
                                        + juce::String (t.available, 1) + " (font " + juce::String (t.font.getHeight(), 1) + ")" });
        }
        // The clipping component itself has been checked by now; only the descent into it stops
        // here.
        if (! clipsItsChildren (*child))
            checkChildren (*child, hub, visibleArea, faults);
    }
}

/** The setup pages draw most boxes' captions themselves, centred over the box. */
void checkSetupCaptions (const juce::Component& root, const juce::Component& hub, juce::Rectangle<int> visibleArea,
                         std::vector<Fault>& faults)
{
    // Searches the tree for setup pages, since one may lie at any depth. The root itself is not
    // examined, only what is below it.
    for (auto* child : root.getChildren())
    {
        if (! child->isVisible())
            continue;
        if (auto* page = dynamic_cast<const SetupPage*> (child))
        {
            for (auto* box : page->boxes)
            {
                // Boxes that show their own label are skipped because textsOf has already measured
                // them. What remains are captions that belong to no component, so checkChildren
                // cannot see them.
                if (! box->isVisible() || ! box->hideLabel || box->getLabel().trim().isEmpty())
                    continue;
                const auto area = SetupPage::captionArea (box->getBounds());
                const float width = kitFont (12.0f).getStringWidthFloat (box->getLabel());
                // Rebuilds the caption's rectangle from its centre, as it may be wider than the
                // caption area, and rounds it outwards. Centred on 100 with a width of 45 it runs
                // from 77.5 to 122.5, which becomes 77 to 123, so even a fraction of a pixel over
                // the edge counts.
                const auto text = juce::Rectangle<float> ((float) area.getCentreX() - width / 2.0f, (float) area.getY(), width,
                                                          (float) area.getHeight())
                                      .getSmallestIntegerContainer();
                const auto inHub = hub.getLocalArea (page, text);
                // The caption must lie inside the visible area, in hub coordinates, and inside its
                // own page, in page coordinates. As with children, one wholly out of sight is left
                // alone.
                if (visibleArea.intersects (inHub) && (! visibleArea.contains (inHub) || ! page->getLocalBounds().contains (text)))
                    faults.push_back ({ "caption \"" + box->getLabel() + "\"",
                                        "caption \"" + box->getLabel() + "\" at " + inHub.toString() + " outside its page" });
            }
        }
        checkSetupCaptions (*child, hub, visibleArea, faults);
    }
}

/** Every fault of one page: its children against the part of it inside the hub. */
std::vector<Fault> faultsOf (const juce::Component& page, const juce::Component& hub)
{
    // The page's bounds are relative to its parent, so they are converted from there; the page has
    // to be inside the hub's tree already. A page from x = 300 to 500 in a hub 400 wide is checked
    // against 300 to 400 only.
    const auto visible = hub.getLocalArea (page.getParentComponent(), page.getBounds()).getIntersection (hub.getLocalBounds());
    std::vector<Fault> faults;
    checkChildren (page, hub, visible, faults);
    checkSetupCaptions (page, hub, visible, faults);
    return faults;
}

/** The lines of text that the hub and its pages paint themselves, as they reach the screen:
    each cut at the edge of what it is drawn in, cut short with an ellipsis, or with blanks
    left before its ellipsis is a fault. */
std::vector<Fault> drawnTextFaults (juce::Component& hub)
{
    // Caching is off for this one paint, so that texts are really drawn through the recorder and
    // not copied from a kept picture. The flag is shared with all other painting, so it has to be
    // on again before anything else paints.
    kitPaintCachesEnabled() = false;
    juce::Image image (juce::Image::ARGB, hub.getWidth(), hub.getHeight(), true);
    DrawnTextRecorder recorder (image);
    {
        // The inner block ends the graphics object before the recorded lines are read.
        juce::Graphics g (recorder);
        hub.paintEntireComponent (g, false);
    }
    kitPaintCachesEnabled() = true;
    std::vector<Fault> faults;
    for (const auto& line : recorder.lines())
    {
        // Needs at least one glyph in the line, whose font height and origin stand for the whole
        // line.
        const auto where = " (font " + juce::String (line.glyphs.front().fontHeight, 1) + " at "
                           + line.glyphs.front().origin.toInt().toString() + ")";
        // The most specific test comes first, since blanks before an ellipsis also mean that the
        // line ends in one. Each line gives one fault at most.
        if (line.blankBeforeEllipsis())
            faults.push_back ({ "drawn \"" + line.text + "\"", "\"" + line.text + "\" keeps blanks before its ellipsis" + where });
        else if (line.endsInEllipsis())
            faults.push_back ({ "drawn \"" + line.text + "\"", "\"" + line.text + "\" is cut short" + where });
        else if (line.cutAtAnEdge())
            faults.push_back ({ "drawn \"" + line.text + "\"", "\"" + line.text + "\" is cut at the edge of what it is drawn in" + where });
    }
    return faults;
}

/** Where the instrument's own numbers leave no room, each with its reason. */
struct Exception
{
    // Matched as the beginning of a state's name, so "program browser" also covers "program
    // browser at Stage 77 Warm", but not "favourites".
    const char* page;
    // Matched as a part of Fault::what. The entry below includes both quotes, so a longer text
    // that merely starts the same way is not excused.
    const char* what;
    const char* reason;
};

// Each entry must still happen, so a mended one has to leave the list.
const std::vector<Exception> exceptions {
    { "program browser", "drawn \"Full Drawbars\"",
      "a channel button keeps a first word shorter than five with the next on its first line, "
      "however wide the two are together" },
};
} // namespace hub_text_fit

TEST_F (Hub, EveryTextFitsItsBoxAndEveryControlItsPageOnEveryPageAtBothSizes)
{
    using namespace hub_text_fit;
    dismissSplash();
    struct State
    {
        const char* name;
        std::function<void()> open;
        // A function and not a pointer, because it is asked only after open has run and its
        // messages were delivered; the page need not exist before that.
        std::function<juce::Component*()> page;
    };
    // Makes the open function for one setup page. The id is copied into it because it runs long
    // after this call has returned.
    auto setupPage = [&] (int id) {
        return [&, id] {
            hub->showPage (multiEditorPageId, true, 0, 0, 1);
            // The multi editor must exist before the next line uses it, so pending messages are
            // handled first.
            deliver();
            hub->multiEditor->showPage (0, id);
            deliver();
            // A page that shows more once it is switched on: its first box is the switch.
            if (auto* page = hub->multiEditor->assignmentPage.get(); page != nullptr && id == 5)
                page->boxes[0]->setValueAndNotify (1, true, false);
            // Does not depend on the id: the first box is set whenever the editor holds a zone
            // page at this moment.
            if (auto* page = hub->multiEditor->zonePage.get())
                page->boxes[0]->setValueAndNotify (2, true, false);
            deliver();
        };
    };
    // All setup states are judged on the whole multi editor, so its surroundings are checked along
    // with the page it shows.
    auto editor = [&] { return hub->multiEditor.get(); };
    std::vector<State> states = {
        { "program browser", [&] { state.playingMode = 1; hub->showPage (122, true, 11, 0, 1); }, [&] { return hub->programBrowser.get(); } },
        { "program browser at Stage 77 Warm", [&] { state.playingMode = 1; hub->showPage (122, true, 11, 0, 37); },
          [&] { return hub->programBrowser.get(); } },
        { "favourites",
          [&] {
              state.playingMode = 1;
              hub->showPage (122, true, 11, 0, 1);
              // The browser has to be there before its favourites can be opened.
              deliver();
              hub->programBrowser->openFavorites();
          },
          [&] { return hub->programBrowser.get(); } },
        { "program page", [&] { hub->showProgramParameters (true, 0, 1); }, [&] { return hub->programPage.get(); } },
        { "mixer", [&] { hub->showPage (113, true); }, [&] { return hub->mixer.get(); } },
        { "multi browser", [&] { hub->showPage (123, true, 114, 0, 1); }, [&] { return hub->multiBrowser.get(); } },
        { "controllers", [&] { hub->showPage (111, true); }, [&] { return hub->controllers.get(); } },
        { "program editor", [&] { hub->openProgramEditorPage (true, 0); }, [&] { return hub->programEditor.get(); } },
        { "organ editor",
          [&] {
              // Set before the editor opens, so that it opens on this program.
              state.setChannelProgram (75, 1);
              hub->openProgramEditorPage (true, 1);
          },
          [&] { return hub->organEditor.get(); } },
        { "FX chain selector", [&] { hub->showPage (117, true, 3, 0, 1); }, [&] { return hub->fxChainSelector.get(); } },
        { "FX edit page", [&] { hub->showFxEditPage (true, 3, 0, 1); }, [&] { return hub->fxEditPage.get(); } },
        { "parameter table", [&] { hub->showParameterTable (true, 0); }, [&] { return hub->parameterTable.get(); } },
        { "copy to layer", [&] { hub->showLayerCopyDialog (true, 0, 1, false); }, [&] { return hub->layerCopyDialog.get(); } },
        { "copy to zone",
          [&] {
              hub->showZoneCopyDialog (true, 1);
              // Used without delivering messages first, so the call above must have created the
              // dialog by the time it returns.
              hub->zoneCopyDialog->selectSourceSetup (1);
          },
          [&] { return hub->zoneCopyDialog.get(); } },
        { "write dialog", [&] { hub->showWriteDialog (true, 11, 0, 1, 20); }, [&] { return hub->writeDialog.get(); } },
        { "write dialog renaming",
          [&] {
              hub->showWriteDialog (true, 11, 0, 1, 20);
              hub->writeDialog->startRename();
              hub->writeDialog->toggleKeyPad();
          },
          [&] { return hub->writeDialog.get(); } },
        { "MIDI setup", [&] { hub->showPage (104, true); }, [&] { return hub->midiSetup.get(); } },
        { "transfer dialog", [&] { hub->showTransferDialog (true, 2012); }, [&] { return hub->transferDialog.get(); } },
        { "drawer", [&] { hub->showPage (105, true); }, [&] { return hub->keyboard.get(); } },
        { "About", [&] { hub->showPage (102, true); }, [&] { return hub->aboutPanel.get(); } },
    };
    // Adds one state for each selector type, with i copied because the loop is over when the
    // functions run. They share one name, so an exception for "object selector" would cover them
    // all.
    for (int i = 0; i < MainComp::objectSelectorCount; ++i)
        states.push_back ({ "object selector",
                            [&, i] { hub->showPage (0, true, MainComp::objectSelectorTypes[i], 0, 1); },
                            [&, i] { return hub->objectSelectors[i].get(); } });
    const std::pair<const char*, int> setupPages[] = { { "setup ZONE", 0 },     { "setup MIX", 15 },     { "setup COMMON", 1 },
                                                       { "setup MULTI FX", 6 }, { "setup WHEEL", 2 },    { "setup SW PEDAL", 8 },
                                                       { "setup CC PEDAL", 13 }, { "setup SWITCH", 4 },  { "setup SLIDER", 3 },
                                                       { "setup KNOB", 17 },    { "setup ARP", 11 },     { "setup Riff", 5 },
                                                       { "setup Pads", 9 },     { "setup KeyTrig", 12 }, { "setup Pressure", 14 },
                                                       { "setup Ribbon", 18 } };
    for (const auto& [name, id] : setupPages)
        states.push_back ({ name, setupPage (id), editor });

    // Both sets live across all states and sizes. Each round paints the whole hub, so a faulty
    // text outside the page would come back round after round; it is reported once for each text,
    // font and position.
    std::set<juce::String> excused, reportedDrawn;
    for (const auto size : { juce::Point<int> (1024, 768), juce::Point<int> (1920, 1200) })
        for (const auto& s : states)
        {
            const juce::String where = juce::String (s.name) + " at " + juce::String (size.x) + " x " + juce::String (size.y);
            SCOPED_TRACE (where);
            // The size is set before the page opens, so every state starts out at the size under
            // test.
            hub->setSize (size.x, size.y);
            deliver();
            s.open();
            deliver();
            auto* page = s.page();
            // Ends the whole test, not just this round, because the page is dereferenced right
            // below.
            ASSERT_NE (page, nullptr);
            EXPECT_TRUE (page->isVisible());
            auto faults = faultsOf (*page, *hub);
            for (auto& fault : drawnTextFaults (*hub))
                if (reportedDrawn.insert (fault.describe).second)
                    faults.push_back (fault);
            for (const auto& fault : faults)
            {
                // Both the page and the text must match: the same drawn text on a page with
                // another name is still a failure.
                const bool isExcused = std::any_of (exceptions.begin(), exceptions.end(), [&] (const Exception& e) {
                    return juce::String (s.name).startsWith (e.page) && fault.what.contains (e.what);
                });
                if (isExcused)
                    excused.insert (fault.what);
                else
                {
                    ADD_FAILURE() << fault.describe;
                }
            }
            if (hub->itemChooser != nullptr)
                hub->itemChooser->hideChooser();
            closeEverything();
        }
    // One match at either size, on any page the entry covers, is enough to keep it. Only the text
    // is compared here, as the page was already checked when the fault was excused.
    for (const auto& e : exceptions)
        EXPECT_TRUE (std::any_of (excused.begin(), excused.end(), [&] (const juce::String& w) { return w.contains (e.what); }))
            << "an exception that no page needs any more: " << e.what;
}

TEST (KitTextFit, TheCheckSeesACutCaptionAndAChildOutOfItsPage)
{
    using namespace hub_text_fit;
    juce::Component hub, page;
    hub.setSize (400, 300);
    page.setBounds (10, 10, 200, 100);
    hub.addAndMakeVisible (page);
    WynBut fits ("OK", 1, false, 12.0f, 20), cut ("STRINGS/PAD", 2, false, 12.0f, 20);
    fits.setHomeBounds (4, 4, 60, 30);
    // As wide as the caption itself: it touches the box's edges.
    const int captionWidth = (int) std::ceil (kitFont (12.0f).getStringWidthFloat ("STRINGS/PAD"));
    // The 4 pixels added are only half of the 8 that textsOf takes off for the two insets, so the
    // caption comes out too wide for its box.
    cut.setHomeBounds (70, 4, captionWidth + 4, 30);
    WynLabel out;
    out.setup ("Far", "Arial", 12.0f, -1, 0, juce::Justification::centred);
    // Runs from x = 180 to 220 in a page 200 wide, so it is cut at the right edge, while its short
    // text still fits and adds no second fault.
    out.setBounds (180, 80, 40, 20);
    // Children are checked in the order they are added, which is why the cut caption is expected
    // before the label that stands out.
    for (auto* c : std::initializer_list<juce::Component*> { &fits, &cut, &out })
        page.addAndMakeVisible (*c);
    const auto faults = faultsOf (page, hub);
    // Stops here on any other count, since the lines below index both faults. The exact number
    // also proves that the fitting button is left alone.
    ASSERT_EQ (faults.size(), 2u);
    EXPECT_EQ (faults[0].what, "text \"STRINGS/PAD\"");
    EXPECT_TRUE (faults[1].what.startsWith ("outside")) << faults[1].describe;
}

// The drawn-text check reads what a component paints itself: a name cut short with blanks
// before its ellipsis, a longer one cut short, one running past the component's edge, and
// one that fits, which it leaves alone.
TEST (KitTextFit, TheCheckSeesDrawnTextsCutShortOrAtAnEdge)
{
    using namespace hub_text_fit;
    // A plain component that textsOf knows nothing about, so only the recorder can find these
    // faults.
    struct Painter : juce::Component
    {
        void paint (juce::Graphics& g) override
        {
            g.setColour (juce::Colours::white);
            g.setFont (kitFont (12.0f));
            const int width = (int) std::ceil (kitFont (12.0f).getStringWidthFloat ("Stage 77 Warm"));
            // The room is the measured name plus 14 pixels, so the cut falls within the run of
            // blanks and leaves some of them before the ellipsis.
            g.drawText ("Stage 77 Warm      Pad", 0, 0, width + 14, 16, juce::Justification::centredLeft, true);
            g.drawText ("Concert Grand Main", 0, 20, 60, 16, juce::Justification::centredLeft, true);
            // Has 200 pixels of its own and asks for no ellipsis, but the page ends at 140, so
            // only 60 of them are visible and the page's edge does the cutting.
            g.drawText ("Full Drawbars", 80, 40, 200, 16, juce::Justification::centredLeft, false);
            g.drawText ("Fits", 0, 60, 60, 16, juce::Justification::centredLeft, false);
        }
    };
    juce::Component hub;
    hub.setSize (400, 300);
    Painter page;
    page.setBounds (10, 10, 140, 100);
    hub.addAndMakeVisible (page);
    std::vector<juce::String> found;
    for (const auto& fault : drawnTextFaults (hub))
        found.push_back (fault.describe.upToFirstOccurrenceOf (" (font", false, false));
    ASSERT_EQ (found.size(), 3u) << found.size();
    EXPECT_TRUE (found[0].contains ("keeps blanks before its ellipsis")) << found[0];
    EXPECT_TRUE (found[1].contains ("is cut short")) << found[1];
    // Only the beginning is compared, as the recorded line ends near the edge and not with the
    // full name.
    EXPECT_TRUE (found[2].startsWith ("\"Full Drawba")) << found[2];
    EXPECT_TRUE (found[2].contains ("cut at the edge")) << found[2];
}
