#pragma once

// A window for the core's commands that keeps its controls' texts and
// enabled states in memory, records every box it was asked to show, and
// logs each change, one line a call, in order.

#include <map>
#include <string>
#include <string_view>
#include <vector>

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
    std::string Text(std::string_view control) const override {
        const auto found = texts.find(std::string(control));
        return found == texts.end() ? std::string() : found->second;
    }
    void SetText(std::string_view control, std::string_view text) override {
        texts[std::string(control)] = text;
        calls.push_back("SetText " + std::string(control) + " = " + std::string(text));
    }
    void SetEnabled(std::string_view control, bool enabled) override {
        this->enabled[std::string(control)] = enabled;
        calls.push_back("SetEnabled " + std::string(control) + (enabled ? " on" : " off"));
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

    bool IsEnabled(std::string_view control) const {
        const auto found = enabled.find(std::string(control));
        return found != enabled.end() && found->second;
    }

    std::map<std::string, std::string> texts;
    std::map<std::string, bool> enabled;
    std::vector<ShownBox> boxes;
    std::vector<std::string> calls;
    bool answer = true;  // to every yes-or-no question
};

}  // namespace quillmere::testing
