#pragma once

// A window for the core's commands that keeps its controls' texts and
// enabled states in memory, records every box it was asked to show, and
// logs each change, one line a call, in order. It shows the controls of one
// design and refuses any other name, as the editions' windows do.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/forms/control_layout.h"
#include "core/forms/form_view.h"

namespace quillmere::testing {

struct ShownBox {
    std::string Prompt;
    int Style = -1;
    std::string Title;
    bool Question = false;  // asked yes or no rather than told
};

class RecordingFormView final : public FormView {
public:
    explicit RecordingFormView(const FormDesign& design) : design_(design) {}

    std::string Text(ControlName control) const override {
        const auto found = texts.find(Key(control));
        return found == texts.end() ? std::string() : found->second;
    }
    void SetText(ControlName control, std::string_view text) override {
        texts[Key(control)] = text;
        calls.push_back("SetText " + Key(control) + " = " + std::string(text));
    }
    void SetEnabled(ControlName control, bool enabled) override {
        this->enabled[Key(control)] = enabled;
        calls.push_back("SetEnabled " + Key(control) + (enabled ? " on" : " off"));
    }
    void ShowMessageBox(std::string_view prompt, int style, std::string_view title) override {
        boxes.push_back({std::string(prompt), style, std::string(title), false});
        calls.push_back("ShowMessageBox " + std::string(prompt) + " | " + std::to_string(style) + " | " +
                        std::string(title));
    }
    bool AskYesNo(std::string_view question, std::string_view title) override {
        boxes.push_back({std::string(question), -1, std::string(title), true});
        calls.push_back("AskYesNo " + std::string(question) + " | " + std::string(title));
        return answer;
    }

    bool IsEnabled(ControlName control) const {
        const auto found = enabled.find(Key(control));
        return found != enabled.end() && found->second;
    }
    // What the user typed into a box, or what a control shows already: set
    // without a call logged.
    void Type(ControlName control, std::string_view text) { texts[Key(control)] = text; }

    std::map<std::string, std::string> texts;
    std::map<std::string, bool> enabled;
    std::vector<ShownBox> boxes;
    std::vector<std::string> calls;
    bool answer = true;  // to every yes-or-no question

private:
    std::string Key(ControlName control) const {
        if (!HasControl(design_, control)) throw UnknownControl(design_.Name.Text(), control);
        return std::string(control.Text());
    }

    const FormDesign& design_;
};

}  // namespace quillmere::testing
