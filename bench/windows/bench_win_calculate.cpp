// Calculate's click until the four result labels show their values, on the
// real Form1 of this process with the program's resources and manifest,
// against a bare window with a themed button and four labels, clicked the
// same way (BM_CLICK, then the repaint of the window and its controls), whose click computes the
// core's transition and sets the four texts: the button's own repaint is on
// both sides. D2 changes between 2 and 3 before every click, in both, so
// that every click shows new values, as a user's does. The medians of
// rounds taken in turns.

#include <windows.h>
#include <commctrl.h>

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

HWND ChildNamed(HWND window, quillmere::ControlName name) {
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

// The baseline: a button and four labels on a bare window; the click reads
// D2 from its box and shows the transition's four texts.
struct BareCalculator {
    HWND Window = nullptr;
    HWND D2 = nullptr;
    HWND Button = nullptr;
    HWND Labels[4] = {};
};

LRESULT CALLBACK BareProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        auto* bare = reinterpret_cast<BareCalculator*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        wchar_t d2[32] = {};
        GetWindowTextW(bare->D2, d2, 32);
        const quillmere::Calculation plan =
            quillmere::PlanCalculation("1", quillmere::windows_edition::Narrow(d2), "2");
        const quillmere::TransitionResult& result = **plan.outcome;
        SetWindowTextW(bare->Labels[0], quillmere::windows_edition::Widen(result.PhiText).c_str());
        SetWindowTextW(bare->Labels[1], quillmere::windows_edition::Widen(result.ThetaText).c_str());
        SetWindowTextW(bare->Labels[2], quillmere::windows_edition::Widen(result.R1Text).c_str());
        SetWindowTextW(bare->Labels[3], quillmere::windows_edition::Widen(result.R2Text).c_str());
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool MakeBareCalculator(HINSTANCE instance, BareCalculator& bare) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &BareProcedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareCalculator";
    if (!RegisterClassExW(&windowClass)) return false;
    bare.Window = CreateWindowExW(0, L"BareCalculator", L"Bare", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 0,
                                  629, 459, nullptr, nullptr, instance, nullptr);
    if (!bare.Window) return false;
    SetWindowLongPtrW(bare.Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&bare));
    const auto child = [&](const wchar_t* kind, DWORD style, int x, int y, int width, int height) {
        return CreateWindowExW(0, kind, L"", WS_CHILD | WS_VISIBLE | style, x, y, width, height, bare.Window, nullptr,
                               instance, nullptr);
    };
    bare.D2 = child(L"EDIT", WS_BORDER, 100, 40, 80, 22);
    bare.Button = child(L"BUTTON", BS_PUSHBUTTON, 100, 80, 89, 25);
    SetWindowTextW(bare.Button, L"Calculate");
    for (int i = 0; i < 4; ++i) bare.Labels[i] = child(L"STATIC", 0, 300, 40 + 30 * i, 120, 20);
    ShowWindow(bare.Window, SW_SHOWNORMAL);
    UpdateWindow(bare.Window);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = quillmere::bench::SmokeOnly(argc, argv) ? 1 : 9;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    NoPrinting printing;
    quillmere::windows_edition::Form1Window form(instance, printing);
    if (!form.Show(SW_SHOWNORMAL)) return 1;
    Pump();
    SetWindowTextW(ChildNamed(form.Window(), quillmere::Form1Names::txtD1), L"1");
    SetWindowTextW(ChildNamed(form.Window(), quillmere::Form1Names::txtD2), L"2");
    SetWindowTextW(ChildNamed(form.Window(), quillmere::Form1Names::txtL), L"2");
    HWND d2 = ChildNamed(form.Window(), quillmere::Form1Names::txtD2);
    const wchar_t* const d2Texts[] = {L"2", L"3"};
    HWND calculate = ChildNamed(form.Window(), quillmere::Form1Names::Command1);
    HWND r2 = ChildNamed(form.Window(), quillmere::Form1Names::lblr2);

    BareCalculator bare;
    if (!MakeBareCalculator(instance, bare)) return 1;
    Pump();

    const auto click = [&] {
        const double start = quillmere::bench::SecondsNow();
        for (int i = 0; i < kClicksPerRound; ++i) {
            SetWindowTextW(d2, d2Texts[i % 2]);
            SendMessageW(calculate, BM_CLICK, 0, 0);
            RedrawWindow(form.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
        const double seconds = (quillmere::bench::SecondsNow() - start) / kClicksPerRound;
        Pump();
        return GetWindowTextLengthW(r2) > 0 ? seconds : -1.0;
    };
    const auto baseline = [&] {
        const double start = quillmere::bench::SecondsNow();
        for (int i = 0; i < kClicksPerRound; ++i) {
            SetWindowTextW(bare.D2, d2Texts[i % 2]);
            SendMessageW(bare.Button, BM_CLICK, 0, 0);
            RedrawWindow(bare.Window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
        const double seconds = (quillmere::bench::SecondsNow() - start) / kClicksPerRound;
        Pump();
        return GetWindowTextLengthW(bare.Labels[3]) > 0 ? seconds : -1.0;
    };
    std::printf("Calculate's click until shown, per click:  Form1  bare window\n");
    const quillmere::bench::MedianPair medians = quillmere::bench::MediansInTurn(rounds, click, baseline);
    DestroyWindow(form.Window());
    DestroyWindow(bare.Window);
    return quillmere::bench::ReportRatio("Calculate click shown", medians.First, "bare button + 4 labels shown",
                                         medians.Second, 1.2);
}
