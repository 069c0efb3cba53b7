// The window while the print server takes connections and never answers
// (the tests' CUPS server stopped): it shows in its usual time, as the
// spooler is loaded by the first print and not at start, and Print says
// within the time a server has to answer that the server does not answer.

#include <gtest/gtest.h>

#include "core/forms/form1_texts.h"
#include "core/printing/print_server_texts.h"
#include "windows/form1_driver.h"

namespace quillmere::testing {
namespace {

TEST(WinSilentServer, TheWindowShowsAndPrintSaysTheServerDoesNotAnswer) {
    const ULONGLONG starting = GetTickCount64();
    Form1Driver form;
    ASSERT_TRUE(form.Started());
    EXPECT_LT(GetTickCount64() - starting, 5000u) << "the window waited for the print server";
    EXPECT_FALSE(form.Calculate("1", "2", "2").has_value());
    const ULONGLONG printing = GetTickCount64();
    const std::optional<SeenBox> box = form.Click("cmdPrint");
    const ULONGLONG told = GetTickCount64() - printing;
    ASSERT_TRUE(box.has_value()) << "Print said nothing";
    EXPECT_EQ(box->Text, NotPrintedMessage(kServerDoesNotAnswerReason));
    EXPECT_LT(told, (kServerAnswerSeconds + 5) * 1000u);
    // Asked again, it says so again, as soon.
    const ULONGLONG again = GetTickCount64();
    const std::optional<SeenBox> second = form.Click("cmdPrint");
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->Text, NotPrintedMessage(kServerDoesNotAnswerReason));
    EXPECT_LT(GetTickCount64() - again, (kServerAnswerSeconds + 5) * 1000u);
}

}  // namespace
}  // namespace quillmere::testing
