/*
 * Collects one command's text and enabled-state changes per control in pending_ and hands them to
 * the shown view only in ShowChanges, which both modal boxes call first. Reads of text see a
 * pending change before the shown view. shownEnabled_ remembers each enabled state already handed
 * on, because the shown view cannot be asked for one.
 */
#include "core/forms/deferred_view.h"

#include <algorithm>

namespace quillmere {
namespace {

// A linear search by name, used over both pending_ and shownEnabled_; each of them gets at most
// one entry per control, since an entry is added only when none is found.
template <class Entries>
auto FindControl(Entries& entries, ControlName control) {
    return std::find_if(entries.begin(), entries.end(),
                        [control](const auto& entry) { return entry.Control == control; });
}

}  // namespace

std::string DeferredView::Text(ControlName control) const {
    const auto found = FindControl(pending_, control);
    // A change that only set the enabled state has no Text, so the read falls through to the shown
    // view.
    return found != pending_.end() && found->Text ? *found->Text : shown_.Text(control);
}

DeferredView::Change& DeferredView::ChangeOf(ControlName control) {
    const auto found = FindControl(pending_, control);
    // Appending keeps the order in which controls were first changed, and ShowChanges hands them
    // on in that order.
    return found != pending_.end() ? *found : pending_.emplace_back(Change{control, {}, {}});
}

void DeferredView::SetText(ControlName control, std::string_view text) { ChangeOf(control).Text = std::string(text); }

void DeferredView::SetEnabled(ControlName control, bool enabled) { ChangeOf(control).Enabled = enabled; }

void DeferredView::ShowMessageBox(std::string_view prompt, int style, std::string_view title) {
    ShowChanges();
    shown_.ShowMessageBox(prompt, style, title);
}

bool DeferredView::AskYesNo(std::string_view question, std::string_view title) {
    ShowChanges();
    return shown_.AskYesNo(question, title);
}

void DeferredView::ShowChanges() {
    for (const Change& change : pending_) {
        // The text is compared with what the control shows, so setting it back to its shown value
        // costs no call.
        if (change.Text && shown_.Text(change.Control) != *change.Text) shown_.SetText(change.Control, *change.Text);
        if (!change.Enabled) continue;
        const auto known = FindControl(shownEnabled_, change.Control);
        // The enabled state is compared with the last state this view handed on, not with the
        // control; a control never set through this view is set once whatever it shows.
        if (known != shownEnabled_.end() && known->Enabled == *change.Enabled) continue;
        shown_.SetEnabled(change.Control, *change.Enabled);
        if (known == shownEnabled_.end()) {
            shownEnabled_.push_back({change.Control, *change.Enabled});
        } else {
            known->Enabled = *change.Enabled;
        }
    }
    // Only the pending changes are dropped; shownEnabled_ carries over to the next command.
    pending_.clear();
}

}  // namespace quillmere
