// The recorder of controls' messages and the comparison of message sequences.
#include "message_sequence.h"

#include <unordered_map>
#include <utility>

namespace platform_test {
namespace {

// The identifiers of the windows shown to the recorder, kept past their destruction, and
// the procedures the recording one stands in front of.
struct Recorded {
    std::unordered_map<WindowHandle, int> ids;
    // Holds the controls only: the top-level window gets an identifier, but its procedure is left
    // in place.
    std::unordered_map<WindowHandle, WindowProc> procs;
};

Recorded& TheRecorded() {
    // One set for the whole run, so the windows of an earlier test stay known until
    // ForgetRecordedWindows.
    static Recorded recorded;
    return recorded;
}

// Writes the message down before handing it on, so messages that the control's procedure sends in
// turn come after the one that caused them. at() throws without an entry, so the entry has to last
// as long as this procedure stands in the window.
LResult ControlRecordingProc(WindowHandle window, unsigned message, WParam wparam, LParam lparam) {
    Log().push_back(Seen{window, message, wparam, lparam});
    return CallWindowProc(TheRecorded().procs.at(window), window, message, wparam, lparam);
}

// The handle serves only as a key and is not followed, so a destroyed window still finds its
// number. Null and a window never shown give different answers.
int IdOf(WindowHandle window) {
    if (!window)
        return kNoWindow;
    const auto& ids = TheRecorded().ids;
    auto found = ids.find(window);
    return found == ids.end() ? kUnknown : found->second;
}

// Replaces the values that change from run to run, handles and handle numbers, so that a row can
// be written down in a table.
Step Chosen(const Seen& seen) {
    Step step{IdOf(seen.window), seen.message, static_cast<std::int64_t>(seen.wparam),
              static_cast<std::int64_t>(seen.lparam)};
    switch (seen.message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_INITDIALOG:
        step.wparam = IdOf(reinterpret_cast<WindowHandle>(seen.wparam));
        break;
    case WM_COMMAND:
        // The low 16 bits hold the control's handle number and are dropped; for EN_CHANGE 768
        // remains. The cast to 32 unsigned bits comes first, so that a set top bit is not carried
        // into the result.
        step.lparam = static_cast<std::uint32_t>(seen.lparam) >> 16; // the notification
        break;
    }
    return step;
}

// Painting comes whenever the desktop shows a part of a window again.
bool IsPainting(unsigned message) {
    return message == WM_PAINT || message == WM_CTLCOLOR || message == WM_DRAWITEM;
}

// Only the flags of the expected row count, so the order of the arguments matters. kOptional plays
// no part here; SequenceIs deals with it.
bool Matches(const Step& expected, const Step& got) {
    return expected.window == got.window && expected.message == got.message &&
           ((expected.flags & kAnyWParam) || expected.wparam == got.wparam) &&
           ((expected.flags & kAnyLParam) || expected.lparam == got.lparam);
}

std::string WindowName(int id) {
    switch (id) {
    case kTopLevel:
        return "the top-level window";
    case kNoWindow:
        return "no window";
    case kUnknown:
        return "an unknown window";
    }
    return "control " + std::to_string(id);
}

// The wparam is named as a window for the same three messages whose wparam Chosen turns into an
// identifier; a message added there belongs here too, or its report shows a bare number.
std::string Described(const Step& step) {
    std::string text = MessageName(step.message) + " to " + WindowName(step.window);
    text += " (wparam ";
    if (step.flags & kAnyWParam)
        text += "any";
    else if (step.message == WM_SETFOCUS || step.message == WM_KILLFOCUS ||
             step.message == WM_INITDIALOG)
        text += WindowName(static_cast<int>(step.wparam));
    else
        text += std::to_string(step.wparam);
    text += ", lparam " + ((step.flags & kAnyLParam) ? "any" : std::to_string(step.lparam)) + ")";
    if (step.flags & kOptional)
        text += ", optional";
    return text;
}

} // namespace

// Reaches direct children only; a window inside a control stays unknown. Call it once for a
// window: a second call would store ControlRecordingProc as its own predecessor, and a message
// would then call it without end.
void RecordControls(WindowHandle top_level) {
    Recorded& recorded = TheRecorded();
    recorded.ids[top_level] = kTopLevel;
    for (WindowHandle child = GetWindow(top_level, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        recorded.ids[child] = GetDlgCtrlID(child);
        recorded.procs[child] = reinterpret_cast<WindowProc>(
            SetWindowLong(child, GWL_WNDPROC, reinterpret_cast<LParam>(ControlRecordingProc)));
    }
}

// Empties the maps but does not put the procedures back. A recorded control that still lives would
// find no entry at its next message, so call this when those controls are gone.
void ForgetRecordedWindows() {
    TheRecorded() = Recorded{};
}

// Identifiers are looked up now and not when the message came, so the windows must not have been
// forgotten in between.
std::vector<Step> RecordedSteps() {
    std::vector<Step> steps;
    for (const Seen& seen : Log())
        if (!IsPainting(seen.message))
            steps.push_back(Chosen(seen));
    return steps;
}

// Goes through both lists once, without turning back. A row that fits takes the message at once,
// an optional one that does not fit is passed over, and any other difference ends the walk. An
// optional row followed by an equal required one therefore needs two messages: with one, the
// optional row uses it up and the required one fails.
testing::AssertionResult SequenceIs(const std::vector<Step>& expected) {
    const std::vector<Step> got = RecordedSteps();
    std::size_t at = 0;
    std::string difference;
    for (const Step& row : expected) {
        if (at < got.size() && Matches(row, got[at])) {
            ++at;
            continue;
        }
        if (row.flags & kOptional)
            continue;
        difference = "expected " + Described(row) + ", got " +
                     (at < got.size() ? Described(got[at]) : "nothing more");
        break;
    }
    // All rows were matched or passed over; success also needs that no recorded message is left.
    if (difference.empty() && at == got.size())
        return testing::AssertionSuccess();
    // No difference but no success either means that at is still below the size, so got[at]
    // exists.
    if (difference.empty())
        difference = "expected nothing more, got " + Described(got[at]);
    std::string recorded;
    for (std::size_t i = 0; i < got.size(); ++i)
        recorded += "\n  " + std::to_string(i) + ": " + Described(got[i]);
    return testing::AssertionFailure()
           << "message " << at << ": " << difference << "\nrecorded:" << recorded;
}

std::string MessageName(unsigned message) {
    static const std::pair<unsigned, const char*> names[] = {
        {WM_CREATE, "WM_CREATE"},
        {WM_DESTROY, "WM_DESTROY"},
        {WM_SETFOCUS, "WM_SETFOCUS"},
        {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_SETTEXT, "WM_SETTEXT"},
        {WM_GETTEXT, "WM_GETTEXT"},
        {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
        {WM_PAINT, "WM_PAINT"},
        {WM_CLOSE, "WM_CLOSE"},
        {WM_QUERYENDSESSION, "WM_QUERYENDSESSION"},
        {WM_QUIT, "WM_QUIT"},
        {WM_CTLCOLOR, "WM_CTLCOLOR"},
        {WM_WININICHANGE, "WM_WININICHANGE"},
        {WM_DRAWITEM, "WM_DRAWITEM"},
        {WM_SETFONT, "WM_SETFONT"},
        {WM_GETFONT, "WM_GETFONT"},
        {WM_QUERYDRAGICON, "WM_QUERYDRAGICON"},
        {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
        {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
        {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"},
        {WM_CHAR, "WM_CHAR"},
        {WM_SYSCHAR, "WM_SYSCHAR"},
        {WM_INITDIALOG, "WM_INITDIALOG"},
        {WM_COMMAND, "WM_COMMAND"},
        {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
        {WM_INITMENU, "WM_INITMENU"},
        {WM_CUT, "WM_CUT"},
        {WM_COPY, "WM_COPY"},
        {WM_PASTE, "WM_PASTE"},
        {WM_CLEAR, "WM_CLEAR"},
    };
    // The table goes first, so a named message is not shown as an offset. From WM_USER on the
    // offset is given, such as "WM_USER+9", and below it the plain number.
    for (const auto& [number, name] : names)
        if (number == message)
            return name;
    // The controls' own messages share their numbers between control types.
    if (message >= WM_USER)
        return "WM_USER+" + std::to_string(message - WM_USER);
    return std::to_string(message);
}

} // namespace platform_test
