// The page's view refuses a name that the page does not show, and takes
// every name of both windows and of the page's own controls: one page holds
// them all.

#include <gtest/gtest.h>

#include "core/forms/control_names.h"
#include "web/page_design.h"

namespace quillmere::web_edition {
namespace {

template <class Names>
void ExpectAllTaken(const Names& names) {
    for (const ControlName name : names) {
        EXPECT_TRUE(PageHasControl(name)) << name.Text();
        EXPECT_NO_THROW(RequirePageControl(name)) << name.Text();
    }
}

TEST(ThePage, TakesForm1sNames) { ExpectAllTaken(Form1Names::All); }

TEST(ThePage, TakesAboutsNames) { ExpectAllTaken(AboutNames::All); }

TEST(ThePage, TakesItsOwnControlsNames) { ExpectAllTaken(PageNames::All); }

// No name is the only one a constant can make that the page lacks: what a
// design without a default button names.
TEST(ThePage, RefusesNoName) {
    EXPECT_FALSE(PageHasControl(ControlName{}));
    EXPECT_THROW(RequirePageControl(ControlName{}), UnknownControl);
}

}  // namespace
}  // namespace quillmere::web_edition
