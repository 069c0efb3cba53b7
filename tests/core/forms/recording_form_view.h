#pragma once

// A window for the core's commands that keeps its controls' texts and
// enabled states in memory and records every box it was asked to show.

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
    void SetText(std::string_view control, std::string_view text) override { texts[std::string(control)] = text; }
    void SetEnabled(std::string_view control, bool enabled) override { this->enabled[std::string(control)] = enabled; }
    void ShowMessageBox(std::string_view prompt, int style, std::string_view title) override {
        boxes.push_back({std::string(prompt), style, std::string(title), false});
    }
    bool AskYesNo(std::string_view question, std::string_view title) override {
        boxes.push_back({std::string(question), -1, std::string(title), true});
        return answer;
    }

    bool IsEnabled(std::string_view control) const {
        const auto found = enabled.find(std::string(control));
        return found != enabled.end() && found->second;
    }

    std::map<std::string, std::string> texts;
    std::map<std::string, bool> enabled;
    std::vector<ShownBox> boxes;
    bool answer = true;  // to every yes-or-no question
};

}  // namespace quillmere::testing
