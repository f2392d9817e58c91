#include "platform/desktop/clipboard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

namespace {

using namespace platform;

// Runs xclip to completion while this program goes on answering the X server, as the
// clipboard's owner must.
std::string RunXclip(const QStringList& arguments, const QByteArray& input) {
    QProcess xclip;
    xclip.start("xclip", QStringList{"-selection", "clipboard"} + arguments);
    EXPECT_TRUE(xclip.waitForStarted(5000)) << "xclip is missing: install the Debian package xclip";
    xclip.write(input);
    xclip.closeWriteChannel();
    QElapsedTimer waited;
    waited.start();
    while (xclip.state() != QProcess::NotRunning && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(xclip.exitStatus(), QProcess::NormalExit);
    return xclip.readAllStandardOutput().toStdString();
}

// Between another program's copy and ours the desktop tells this program of the change,
// as it does while a user moves from one program to the other.
void LetTimePass() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The copy command's steps: a movable zero-filled block, emptied and handed over.
void Copy(const char* text, std::size_t block_size) {
    GlobalHandle block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, block_size);
    std::memcpy(GlobalLock(block), text, std::strlen(text));
    GlobalUnlock(block);
    ASSERT_EQ(OpenClipboard(nullptr), 1);
    ASSERT_EQ(EmptyClipboard(), 1);
    ASSERT_EQ(SetClipboardData(CF_TEXT, block), block);
    EXPECT_EQ(GlobalFree(block), block); // the clipboard's now
    ASSERT_EQ(CloseClipboard(), 1);
}

// The paste command's steps: read, close, then unlock.
std::string Paste() {
    EXPECT_EQ(OpenClipboard(nullptr), 1);
    GlobalHandle block = GetClipboardData(CF_TEXT);
    const char* bytes = GlobalLock(block);
    std::string text = bytes ? bytes : "(no text)";
    EXPECT_EQ(CloseClipboard(), 1);
    GlobalUnlock(block);
    return text;
}

TEST(ClipboardTest, AnotherProgramReadsWhatWasCopied) {
    Copy("5.0000000", 32);
    EXPECT_EQ(IsClipboardFormatAvailable(CF_TEXT), 1);
    EXPECT_EQ(RunXclip({"-o"}, {}), "5.0000000");
    EXPECT_EQ(Paste(), "5.0000000");
}

TEST(ClipboardTest, WhatAnotherProgramCopiedIsPasted) {
    struct Case {
        const char* given;
        const char* pasted;
    };
    for (const Case c : {Case{"  42abc", "  42abc"}, Case{"12,5 \u20ac", "12,5 ?"},
                         Case{"1e+005\n", "1e+005\n"}}) {
        SCOPED_TRACE(c.given);
        RunXclip({"-i"}, c.given); // xclip goes on serving its text from the background
        LetTimePass();
        EXPECT_EQ(IsClipboardFormatAvailable(CF_TEXT), 1);
        EXPECT_EQ(Paste(), c.pasted);
    }
}

// An owner that stops answering (here: stopped by a signal) freezes nobody: asking whether
// there is text and pasting each give up after a quarter of a second (the desktop's own
// wait would be five seconds each), with no text rather than a part of it, and once the
// owner answers again its text is pasted whole.
TEST(ClipboardTest, AHungOwnerGivesNoTextAfterAQuarterOfASecond) {
    QProcess owner;
    owner.start("xclip", {"-quiet", "-selection", "clipboard", "-i"}); // serves in the foreground
    ASSERT_TRUE(owner.waitForStarted(5000));
    owner.write("21");
    owner.closeWriteChannel();
    QElapsedTimer waited;
    waited.start();
    std::string pasted;
    while ((pasted = Paste()) != "21" && waited.elapsed() < 5000)
        LetTimePass();
    ASSERT_EQ(pasted, "21");

    kill(static_cast<pid_t>(owner.processId()), SIGSTOP);
    for (int attempt = 0; attempt < 2; ++attempt) {
        QElapsedTimer asked;
        asked.start();
        EXPECT_EQ(IsClipboardFormatAvailable(CF_TEXT), 0);
        EXPECT_LT(asked.elapsed(), 2000);
        asked.restart();
        EXPECT_EQ(Paste(), "(no text)");
        EXPECT_LT(asked.elapsed(), 2000);
    }
    kill(static_cast<pid_t>(owner.processId()), SIGCONT);
    LetTimePass();
    EXPECT_EQ(IsClipboardFormatAvailable(CF_TEXT), 1);
    EXPECT_EQ(Paste(), "21");
    owner.kill();
    owner.waitForFinished(5000);
}

// Emptying the clipboard empties it for every program.
TEST(ClipboardTest, EmptiedClipboardHoldsNoText) {
    Copy("7", 2);
    ASSERT_EQ(OpenClipboard(nullptr), 1);
    EXPECT_EQ(EmptyClipboard(), 1);
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_EQ(CloseClipboard(), 1);
    EXPECT_EQ(IsClipboardFormatAvailable(CF_TEXT), 0);
    EXPECT_EQ(RunXclip({"-o"}, {}), "");
}

// Without an open clipboard nothing changes hands, and a block refused stays the caller's.
TEST(ClipboardTest, ClosedClipboardRefuses) {
    Copy("1", 2);
    GlobalHandle block = GlobalAlloc(GMEM_MOVEABLE, 4);
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_EQ(EmptyClipboard(), 0);
    EXPECT_EQ(CloseClipboard(), 0);
    ASSERT_EQ(OpenClipboard(nullptr), 1);
    EXPECT_EQ(OpenClipboard(nullptr), 0);
    EXPECT_EQ(SetClipboardData(2, block), nullptr);
    EXPECT_EQ(GetClipboardData(2), nullptr);
    EXPECT_EQ(CloseClipboard(), 1);
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(Paste(), "1");
}

TEST(ClipboardTest, BlocksAreZeroFilledAndCountTheirLocks) {
    GlobalHandle block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 100);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 100u);
    char* bytes = GlobalLock(block);
    EXPECT_EQ(GlobalLock(block), bytes);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(bytes[i], 0);
    EXPECT_EQ(GlobalUnlock(block), 1);
    EXPECT_EQ(GlobalUnlock(block), 0);
    EXPECT_EQ(GlobalUnlock(block), 0);
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0), nullptr);
}

} // namespace
