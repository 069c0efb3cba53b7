// Calculate's click until the four result labels show their values, on the
// real Form1 of this process, against the core's own calculation of the
// same entries plus four SetWindowText calls on four labels. D2 changes
// between 2 and 3 before every click, in both, so that every click shows new
// values, as a user's does.

#include <windows.h>

#include <string>

#include "core/forms/form1_design.h"
#include "core/geometry/calculation.h"
#include "self_timed.h"
#include "windows/main/form1_window.h"
#include "windows/toolkit/wide_text.h"

namespace {

// Print is never pressed here.
class NoPrinting final : public quillmere::PatternPrintService {
public:
    std::optional<quillmere::PrintOutcome> Print(const quillmere::ShownPattern&, std::optional<int>,
                                                 const quillmere::TilingQuestion&) override {
        return std::nullopt;
    }
};

HWND ChildNamed(HWND window, std::string_view name) {
    HWND child = GetWindow(window, GW_CHILD);
    for (const quillmere::ControlDesign& control : quillmere::Form1Design().Controls) {
        if (control.Kind == quillmere::ControlKind::Line) continue;
        if (!child) return nullptr;
        if (control.Name == name) return child;
        child = GetWindow(child, GW_HWNDNEXT);
    }
    return nullptr;
}

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

constexpr int kClicksPerRound = 200;

}  // namespace

int main(int argc, char** argv) {
    const int rounds = quillmere::bench::SmokeOnly(argc, argv) ? 1 : 15;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    NoPrinting printing;
    quillmere::win::Form1Window form(instance, printing);
    if (!form.Show(SW_SHOWNORMAL)) return 1;
    Pump();
    SetWindowTextW(ChildNamed(form.Window(), "txtD1"), L"1");
    SetWindowTextW(ChildNamed(form.Window(), "txtD2"), L"2");
    SetWindowTextW(ChildNamed(form.Window(), "txtL"), L"2");
    HWND d2 = ChildNamed(form.Window(), "txtD2");
    const wchar_t* const d2Texts[] = {L"2", L"3"};
    HWND calculate = ChildNamed(form.Window(), "Command1");
    HWND r2 = ChildNamed(form.Window(), "lblr2");

    // Four labels of the same kind, on the same window.
    const char* const labels[] = {"lblSi", "lblTheta", "lblr1", "lblr2"};
    HWND shown[4] = {};
    for (int i = 0; i < 4; ++i) shown[i] = ChildNamed(form.Window(), labels[i]);

    const auto click = [&] {
        const double start = quillmere::bench::SecondsNow();
        for (int i = 0; i < kClicksPerRound; ++i) {
            SetWindowTextW(d2, d2Texts[i % 2]);
            SendMessageW(calculate, BM_CLICK, 0, 0);
            UpdateWindow(form.Window());
        }
        const double seconds = (quillmere::bench::SecondsNow() - start) / kClicksPerRound;
        Pump();
        return GetWindowTextLengthW(r2) > 0 ? seconds : -1.0;
    };
    const auto baseline = [&] {
        const double start = quillmere::bench::SecondsNow();
        for (int i = 0; i < kClicksPerRound; ++i) {
            SetWindowTextW(d2, d2Texts[i % 2]);
            const quillmere::Calculation plan = quillmere::PlanCalculation("1", i % 2 ? "3" : "2", "2");
            const quillmere::TransitionResult& result = **plan.outcome;
            SetWindowTextW(shown[0], quillmere::win::Widen(result.PhiText).c_str());
            SetWindowTextW(shown[1], quillmere::win::Widen(result.ThetaText).c_str());
            SetWindowTextW(shown[2], quillmere::win::Widen(result.R1Text).c_str());
            SetWindowTextW(shown[3], quillmere::win::Widen(result.R2Text).c_str());
            UpdateWindow(form.Window());
        }
        const double seconds = (quillmere::bench::SecondsNow() - start) / kClicksPerRound;
        Pump();
        return seconds;
    };
    const quillmere::bench::FastestPair fastest = quillmere::bench::FastestInTurn(rounds, click, baseline);
    DestroyWindow(form.Window());
    return quillmere::bench::ReportRatio("Calculate click shown", fastest.First, "calculation + 4 SetWindowText",
                                         fastest.Second, 1.2);
}
