// SPDX-License-Identifier: GPL-3.0-or-later
// The window's messages: how long each stays (on a clock the test moves), one at a time, the
// Slovak words as the window always showed them, and in each language that language's words,
// each line within the box.
#include "platform/hosts/window_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/hosts/screen_message.h"
#include "platform/language.h"

namespace {

// A clock that stands still until the test moves it.
class TestClock : public PacerClock {
public:
    // Starts away from zero, so a deadline counted from zero instead of from the moment of showing
    // would be caught.
    int64_t now = 5'000'000;
    int64_t Now() override { return now; }
};

// Clock values are in microseconds.
constexpr int64_t Second = 1'000'000;

// Nothing ties this list to the enumeration: a new message must be added here by hand, or the loop
// over the languages passes it by.
constexpr WindowMessage AllMessages[] = {
    WindowMessage::KeysHint,          WindowMessage::Fullscreen,
    WindowMessage::Windowed,          WindowMessage::FrameRate,
    WindowMessage::MouseCaptured,     WindowMessage::MouseReleased,
    WindowMessage::MouseNotCaptured,  WindowMessage::PictureWritten,
    WindowMessage::PictureNotWritten, WindowMessage::DataWritten,
    WindowMessage::DataNotWritten,    WindowMessage::NothingToExport,
    WindowMessage::LessonTakenOver,   WindowMessage::LessonEnded,
};

// A value of the kind each message names (none for the others).
const char* ValueFor(WindowMessage message)
{
    // The written messages take a full file path, the failed ones just the folder, and the frame
    // rate its number as text.
    switch (message) {
        case WindowMessage::FrameRate:
            return "240";
        case WindowMessage::PictureWritten:
            return "/home/ucitel/Obrázky/kmity-001.png";
        case WindowMessage::PictureNotWritten:
            return "/home/ucitel/Obrázky";
        case WindowMessage::DataWritten:
            return "/home/ucitel/Dokumenty/kmity-001.csv";
        case WindowMessage::DataNotWritten:
            return "/home/ucitel/Dokumenty";
        default:
            return "";
    }
}

TEST(WindowMessages, EachStaysItsTimeTheKeysSixSecondsTheOthersTwo)
{
    const struct {
        WindowMessage message;
        int64_t seconds;
    } cases[] = {
        {WindowMessage::KeysHint, 6},          {WindowMessage::Fullscreen, 2},
        {WindowMessage::Windowed, 2},          {WindowMessage::FrameRate, 2},
        {WindowMessage::MouseCaptured, 2},     {WindowMessage::MouseReleased, 2},
        {WindowMessage::MouseNotCaptured, 2},  {WindowMessage::PictureWritten, 2},
        {WindowMessage::PictureNotWritten, 2}, {WindowMessage::DataWritten, 2},
        {WindowMessage::DataNotWritten, 2},    {WindowMessage::NothingToExport, 2},
        {WindowMessage::LessonTakenOver, 2},   {WindowMessage::LessonEnded, 2},
    };
    // Compares the two counts and nothing more; a message listed twice in place of another would
    // still compile.
    static_assert(std::size(cases) == std::size(AllMessages), "a message without a case");
    for (const auto& c : cases) {
        const int name = static_cast<int>(c.message);
        // The keys hint has two ways in, Show and ShowKeysHint, and runs through both; the other
        // messages run once, through Show.
        for (bool throughKeysHint : {false, true}) {
            if (throughKeysHint && c.message != WindowMessage::KeysHint) continue;
            TestClock clock;
            WindowMessages messages(clock);
            // INT64_MAX stands for no deadline: with nothing shown there is no moment to wake for.
            EXPECT_EQ(messages.Wake(), INT64_MAX);
            const int64_t shownAt = clock.now;
            if (throughKeysHint)
                messages.ShowKeysHint(true, true);
            else
                messages.Show(c.message, ValueFor(c.message));
            ASSERT_FALSE(messages.Lines().empty()) << name;
            // Shown at 5,000,000, a two-second message is due at 7,000,000 and the keys hint at
            // 11,000,000.
            EXPECT_EQ(messages.Wake(), shownAt + c.seconds * Second) << name;
            // One microsecond before the deadline the message must still stand; at the deadline
            // itself it must go. For two seconds that is 6,999,999 against 7,000,000.
            clock.now = shownAt + c.seconds * Second - 1;
            EXPECT_FALSE(messages.Expire()) << name << " went before its time";
            EXPECT_FALSE(messages.Lines().empty()) << name;
            clock.now = shownAt + c.seconds * Second;
            EXPECT_TRUE(messages.Expire()) << name << " stayed beyond its time";
            EXPECT_TRUE(messages.Lines().empty()) << name;
            EXPECT_TRUE(messages.Text().empty()) << name;
            EXPECT_EQ(messages.Wake(), INT64_MAX) << name;
            // Expire answers true on the call that removes the message and false afterwards, so a
            // caller can use the answer as the signal to redraw.
            EXPECT_FALSE(messages.Expire()) << name << " went twice";
        }
    }
}

TEST(WindowMessages, ANewMessageReplacesTheOneShownWithItsOwnTime)
{
    TestClock clock;
    WindowMessages messages(clock);
    messages.ShowKeysHint(false, false);
    // Read after the hint is up, so the checks below count just the replacement and the expiry,
    // one change each.
    const uint32_t changes = messages.Changes();
    // The hint, shown at 5,000,000, would last until 11,000,000. The frame rate replaces it at
    // 6,000,000 and is due at 8,000,000, so an expiry at that moment proves the old deadline was
    // dropped.
    clock.now += Second;
    messages.Show(WindowMessage::FrameRate, "45");
    EXPECT_EQ(messages.Changes(), changes + 1);
    // The hint without its additions takes several lines, so a single line shows that the new
    // message replaced it and wasn't added below.
    EXPECT_EQ(messages.Lines().size(), 1u);
    // Two seconds from now, not the six of the keys hint.
    clock.now += 2 * Second;
    EXPECT_TRUE(messages.Expire());
    EXPECT_EQ(messages.Changes(), changes + 2);
}

// The Slovak words as the window showed them before its texts went into the table.
TEST(WindowMessages, SlovakIsWhatTheWindowAlwaysSaid)
{
    // The language is a global setting that MessageText reads, so it is set before any text is
    // compared.
    SetLanguage(Language::Slovak);
    // The literals join into one string of three lines. The two additions below bring their own
    // leading line break, so they can be appended in any combination.
    const std::string hint =
        "Klávesy okna: F11 alebo Alt-Enter celá obrazovka, F12 uloží obrázok,\n"
        "Ctrl-F11 a Ctrl-F12 menej a viac snímok za sekundu\n"
        "Shift-F12 uloží údaje grafov (CSV) do priečinka dokumentov";
    const std::string capture = "\nKliknutie do okna zachytí myš, Ctrl-F10 ju uvoľní.";
    const std::string lesson = "\nHrá sa lekcia: prvý kláves alebo kliknutie vám program odovzdá.";
    EXPECT_EQ(MessageText(WindowMessage::KeysHint), hint);
    // The third argument adds the mouse line and the fourth the lesson line, independently of each
    // other; with both, the mouse line comes first.
    EXPECT_EQ(MessageText(WindowMessage::KeysHint, {}, true, false), hint + capture);
    EXPECT_EQ(MessageText(WindowMessage::KeysHint, {}, false, true), hint + lesson);
    EXPECT_EQ(MessageText(WindowMessage::KeysHint, {}, true, true), hint + capture + lesson);
    // The two failure messages appear with and without a folder: when the value is empty the text
    // must drop the "do" before it as well, and not end in a dangling preposition.
    const struct {
        WindowMessage message;
        const char* value;
        const char* text;
    } cases[] = {
        {WindowMessage::Fullscreen, "", "Celá obrazovka (F11 alebo Alt-Enter vráti okno)"},
        {WindowMessage::Windowed, "", "Okno (F11 alebo Alt-Enter celá obrazovka)"},
        {WindowMessage::FrameRate, "30", "30 snímok za sekundu"},
        {WindowMessage::MouseCaptured, "", "Myš je zachytená, Ctrl-F10 ju uvoľní"},
        {WindowMessage::MouseReleased, "", "Myš je uvoľnená, kliknutím do okna ju znova zachytíte"},
        {WindowMessage::MouseNotCaptured, "",
         "Myš sa nedá zachytiť: kurzor stojí tam, kam ukazuje myš"},
        {WindowMessage::PictureWritten, "/p/kmity-001.png", "Obrázok uložený: /p/kmity-001.png"},
        {WindowMessage::PictureNotWritten, "/p", "Obrázok sa nepodarilo uložiť do /p"},
        {WindowMessage::PictureNotWritten, "", "Obrázok sa nepodarilo uložiť"},
        {WindowMessage::DataWritten, "/d/kmity-001.csv", "Údaje uložené: /d/kmity-001.csv"},
        {WindowMessage::DataNotWritten, "/d", "Údaje sa nepodarilo uložiť do /d"},
        {WindowMessage::DataNotWritten, "", "Údaje sa nepodarilo uložiť"},
        {WindowMessage::NothingToExport, "",
         "Nie je čo uložiť: údaje sa ukladajú z grafov ukážky"},
        {WindowMessage::LessonTakenOver, "", "Lekciu ste prevzali: program ovládate vy"},
        {WindowMessage::LessonEnded, "", "Lekcia sa skončila: program ovládate vy"},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageText(c.message, c.value), c.text);
}

// Every message in each language: its own words, unlike the other two languages', and each of
// its lines within one line of the box (a path may still break).
TEST(WindowMessages, EachLanguageSaysItsOwnWordsWithinTheBox)
{
    const Language languages[] = {Language::Slovak, Language::Czech, Language::English};
    for (WindowMessage message : AllMessages) {
        // Indexed by the numeric value of the language, so those values must run from 0 to
        // LanguageCount - 1; the comparisons below rely on Slovak being 0, Czech 1 and English 2.
        std::string texts[LanguageCount];
        for (Language language : languages) {
            SetLanguage(language);
            std::string& text = texts[static_cast<int>(language)];
            // Both flags are on so that the keys hint is checked in its longest form, with the
            // mouse and lesson lines included.
            text = MessageText(message, ValueFor(message), true, true);
            // A text with n line breaks should give n + 1 lines. The full Slovak hint has four
            // breaks, two of its own and one from each addition, so five lines are expected; a
            // line too long for the box would be wrapped and give a sixth.
            size_t lines = 1;
            for (char c : text) lines += c == '\n';
            EXPECT_EQ(MessageLines(text).size(), lines)
                << LanguageCode(language) << ": a line is longer than the box: " << text;
        }
        // The inserted value is the same in each language, so any difference has to come from the
        // words around it.
        EXPECT_NE(texts[0], texts[1]) << "the same in Slovak and Czech: " << texts[0];
        EXPECT_NE(texts[0], texts[2]) << "the same in Slovak and English: " << texts[0];
        EXPECT_NE(texts[1], texts[2]) << "the same in Czech and English: " << texts[1];
    }
    // The loop leaves English set, and the setting outlives the test, so Slovak is put back for
    // whatever runs next in this process.
    SetLanguage(Language::Slovak);
}

}  // namespace
