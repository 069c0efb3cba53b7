// The core bound to the page: plain C functions that the page's script
// calls, and a FormView whose every call goes to the script's `page`
// object on the module. The page cannot block for an answer: a question
// that has no answer yet ends the command, the script asks it in a modal
// box, and runs the command again from its start with the answer (a
// command changes nothing before its last question; the script applies a
// run's changes only when it ends).

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/about/about_texts.h"
#include "core/about/registry_hive.h"
#include "core/exporter/pattern_export.h"
#include "core/forms/about_commands.h"
#include "core/forms/form1_commands.h"
#include "core/geometry/calculation.h"
#include "core/geometry/number_text.h"
#include "core/geometry/transition.h"
#include "core/page/page_scale.h"
#include "core/page/page_texts.h"
#include "core/scales/printer_scales.h"
#include "core/scales/scale_files.h"
#include "core/scales/scale_store.h"
#include "quillmere/build_info.h"
#include "web/json_text.h"
#include "web/page_design.h"
#include "web/page_print.h"

// The script's side, on Module.page.
EM_JS(char*, quillmere_page_text, (const char* control), {
    const text = Module.page.text(UTF8ToString(control));
    const size = lengthBytesUTF8(text) + 1;
    const pointer = _malloc(size);
    stringToUTF8(text, pointer, size);
    return pointer;
});
// A command's texts and enabled states, handed over once when it ends.
EM_JS(void, quillmere_page_change, (const char* changesJson),
      { Module.page.change(JSON.parse(UTF8ToString(changesJson))); });
EM_JS(void, quillmere_page_message_box, (const char* prompt, int style, const char* title),
      { Module.page.messageBox(UTF8ToString(prompt), style, UTF8ToString(title)); });
EM_JS(int, quillmere_page_answer, (const char* question, const char* title),
      { return Module.page.answer(UTF8ToString(question), UTF8ToString(title)); });
EM_JS(void, quillmere_page_print, (const char* jobJson), { Module.page.print(JSON.parse(UTF8ToString(jobJson))); });
EM_JS(void, quillmere_page_download, (const char* name, const char* type, const char* bytes, int size),
      { Module.page.download(UTF8ToString(name), UTF8ToString(type), HEAPU8.slice(bytes, bytes + size)); });
EM_JS(void, quillmere_page_open, (const char* url), { Module.page.open(UTF8ToString(url)); });
EM_JS(char*, quillmere_page_stored_scales, (), {
    const text = Module.page.storedScales();
    const size = lengthBytesUTF8(text) + 1;
    const pointer = _malloc(size);
    stringToUTF8(text, pointer, size);
    return pointer;
});
EM_JS(void, quillmere_page_store_scales, (const char* text), { Module.page.storeScales(UTF8ToString(text)); });

namespace quillmere::web_edition {
namespace {

std::string PageText(ControlName control) {
    RequirePageControl(control);
    char* const text = quillmere_page_text(std::string(control.Text()).c_str());
    std::string out(text);
    std::free(text);
    return out;
}

// A question the user has not answered yet: the run ends here.
struct AnswerNeeded {};

// The page's controls as the core's view. What a command sets is kept here
// and read back from here until the command ends, when it is handed to the
// script in one call: the page then writes each control once.
class PageView final : public FormView {
public:
    std::string Text(ControlName control) const override {
        for (const Change& change : changes_) {
            if (change.Control == control && change.Text) return *change.Text;
        }
        return PageText(control);
    }
    void SetText(ControlName control, std::string_view text) override { ChangeOf(control).Text = std::string(text); }
    void SetEnabled(ControlName control, bool enabled) override {
        if (control == Form1Names::cmdPrint) printEnabled_ = enabled;
        ChangeOf(control).Enabled = enabled;
    }
    void ShowMessageBox(std::string_view prompt, int style, std::string_view title) override {
        quillmere_page_message_box(std::string(prompt).c_str(), style, std::string(title).c_str());
    }
    bool AskYesNo(std::string_view question, std::string_view title) override {
        const int answer = quillmere_page_answer(std::string(question).c_str(), std::string(title).c_str());
        if (answer < 0) throw AnswerNeeded{};
        return answer == 1;
    }

    // Whether the last command left Print enabled.
    bool PrintEnabled() const { return printEnabled_; }

    // The changes of the command that ended, to the script; or, for one
    // that ends at a question, forgotten.
    void HandOver() {
        std::string json = "[";
        for (const Change& change : changes_) {
            if (json.size() > 1) json += ",";
            json += "{\"id\":" + JsonString(change.Control.Text());
            if (change.Text) json += ",\"text\":" + JsonString(*change.Text);
            if (change.Enabled) json += std::string(",\"enabled\":") + (*change.Enabled ? "true" : "false");
            json += "}";
        }
        changes_.clear();
        quillmere_page_change((json + "]").c_str());
    }
    void Forget() { changes_.clear(); }

private:
    struct Change {
        ControlName Control;
        std::optional<std::string> Text;
        std::optional<bool> Enabled;
    };
    // A name that the page does not show is refused when it is set, not
    // when the script would ignore it.
    Change& ChangeOf(ControlName control) {
        RequirePageControl(control);
        for (Change& change : changes_) {
            if (change.Control == control) return change;
        }
        return changes_.emplace_back(Change{control, std::nullopt, std::nullopt});
    }

    std::vector<Change> changes_;
    bool printEnabled_ = false;
};

// The scales' file is the page's stored text: one page of one program, so
// nothing else writes it meanwhile and the lock holds nothing.
class BrowserScaleFiles final : public ScaleFiles {
public:
    bool MakeFolder(const std::string&, std::string&) override { return true; }
    std::unique_ptr<HeldLock> Lock(const std::string&, std::string&) override { return std::make_unique<HeldLock>(); }
    WholeFileRead ReadWhole(const std::string&, std::size_t limit) const override {
        char* const stored = quillmere_page_stored_scales();
        std::string text(stored);
        std::free(stored);
        if (text.empty()) return {};
        if (text.size() > limit + 1) text.resize(limit + 1);
        return {WholeFileRead::Kind::Bytes, std::move(text), {}};
    }
    bool WriteWhole(const std::string&, std::string_view bytes, std::string&) override {
        quillmere_page_store_scales(std::string(bytes).c_str());
        return true;
    }
};

// The browser has one printer, by one name.
bool SameBrowserPrinter(std::string_view a, std::string_view b) { return a == b; }

ScaleStore& BrowserScales() {
    static BrowserScaleFiles files;
    static ScaleStore store({kBrowserPrinterName, kBrowserPrinterName}, files, SameBrowserPrinter);
    return store;
}

// The remembered factors of the browser's printer.
std::optional<PrinterScale> RememberedScale() {
    return RememberedScaleOf(BrowserScales().Remembered(), kBrowserPrinterName, SameBrowserPrinter);
}

PagePrintSettings SettingsOfPage() {
    const std::optional<Paper> paper = PaperFromName(PageText(PageNames::paper));
    const double margin = ParseLeadingNumber(PageText(PageNames::margin));
    return {paper.value_or(Paper::Letter()), std::max(0.0, margin), RememberedScale().value_or(PrinterScale{})};
}

std::string JobJson(const PagePrintJob& job) {
    std::string out = "{\"widthInches\":" + NumberToText(job.PageInches.Width) +
                      ",\"heightInches\":" + NumberToText(job.PageInches.Height) + ",\"pages\":[";
    for (std::size_t i = 0; i < job.PagesSvg.size(); ++i) out += (i ? "," : "") + JsonString(job.PagesSvg[i]);
    return out + "]}";
}

void HandToPrintView(const PagePrintJob& job) { quillmere_page_print(JobJson(job).c_str()); }

// The About dialog's world in a browser: no registry to find the tool in,
// nothing to start, no file to test; the link opens in a new tab.
class PageShell final : public Module1::Calls {
public:
    Module1::HWND FindWindowA(const char*, const char*) override { return 0; }
    Module1::HINSTANCE ShellExecuteA(Module1::HWND, const char*, const char* file, const char*, const char*,
                                     int) override {
        quillmere_page_open(file);
        return Module1::kShellExecuteSucceeded;
    }
};
class NothingToStart final : public ProgramStarter {
public:
    bool Start(const std::string&, int) override { return false; }
};
class NoFiles final : public FileTest {
public:
    bool IsOrdinaryFile(const std::string&) const override { return false; }
};

// The entries of the last successful Calculate, as the boxes then showed them.
struct Entries {
    std::string D1, D2, L;
};

struct Page {
    PageView view;
    PagePrintService printing{SettingsOfPage, HandToPrintView};
    Form1Commands form1{view, printing};
    HiveRegistry registry{std::map<HKEY, RegistryKey>{{kHkeyLocalMachine, RegistryKey{}}}};
    NothingToStart starter;
    NoFiles files;
    PageShell shell;
    AboutCommands about{view, registry, starter, files, shell};
    std::optional<Entries> calculated;
};

Page& ThePage() {
    static Page page;
    return page;
}

// Runs a command to its end, or to a question the user has yet to answer:
// 0 when it ended, 1 when the script is to ask and run it again.
template <class Command>
int Run(Command command) {
    PageView& view = ThePage().view;
    try {
        command();
        view.HandOver();
        return 0;
    } catch (const AnswerNeeded&) {
        view.Forget();
        return 1;
    }
}

void Download(const std::string& extension) {
    Page& page = ThePage();
    if (!page.calculated) return;
    const std::string name = "transition." + extension;
    std::vector<std::string> arguments{page.calculated->D1,
                                       page.calculated->D2,
                                       page.calculated->L,
                                       "--paper",
                                       PageText(PageNames::paper),
                                       "-o",
                                       name};
    if (const std::optional<PrinterScale> scale = RememberedScale()) {
        arguments.insert(arguments.end(), {"--scale-x", NumberToText(scale->X), "--scale-y", NumberToText(scale->Y)});
    }
    std::string content;
    ExportServices services;
    services.FindPrinter = [](const std::string&, const std::optional<Paper>&, std::string& why) {
        why = "there is no printer to name in a browser";
        return std::optional<ExportPrinter>();
    };
    services.Scales = &BrowserScales();
    services.Print = [](const ExportPrinter&, const PagedDocument&) {
        return PrintOutcome::Failed("there is no printer to name in a browser");
    };
    services.WriteOutput = [&content](const std::string&, std::string_view bytes, std::string&) {
        content.assign(bytes);
        return true;
    };
    services.LocalePaper = [] { return Paper::Letter(); };
    std::ostringstream out;
    std::ostringstream err;
    if (RunPatternExport(arguments, ExporterEdition::Linux, services, out, err) != 0) {
        std::string why = err.str();
        while (!why.empty() && why.back() == '\n') why.pop_back();
        page.view.ShowMessageBox(why, kMessageBoxExclamation, kErrorTitle);
        return;
    }
    const char* const type = extension == "pdf"   ? "application/pdf"
                             : extension == "svg" ? "image/svg+xml"
                                                  : "application/dxf";
    quillmere_page_download(name.c_str(), type, content.data(), static_cast<int>(content.size()));
}

void RememberScale() {
    Page& page = ThePage();
    const PagePrintSettings settings = SettingsOfPage();
    const MeasuredScale measured = ScaleFromMeasuredBars(
        settings.PaperChoice, settings.Scale, PageText(PageNames::measuredAcross), PageText(PageNames::measuredDown));
    if (!measured.Scale) {
        page.view.ShowMessageBox(measured.Message, kMessageBoxExclamation, kErrorTitle);
        return;
    }
    std::string why;
    if (!BrowserScales().Replace({{kBrowserPrinterName, *measured.Scale}}, why)) {
        page.view.ShowMessageBox(why, kMessageBoxExclamation, kErrorTitle);
        return;
    }
    page.view.SetText(PageNames::scaleShown, ScaleShownText(measured.Scale));
}

}  // namespace
}  // namespace quillmere::web_edition

using namespace quillmere;
using namespace quillmere::web_edition;

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* quillmere_design() {
    static const std::string design = PageDesignJson();
    return design.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* quillmere_paper_for_language(const char* language) {
    static std::string name;
    name = PaperForLanguage(language).Name;
    return name.c_str();
}

EMSCRIPTEN_KEEPALIVE int quillmere_calculate() {
    Page& page = ThePage();
    return Run([&] {
        page.form1.Command1_Click();
        page.calculated.reset();
        // Print enabled: the Calculate succeeded, on the boxes as they show now.
        if (page.view.PrintEnabled())
            page.calculated = Entries{page.view.Text(Form1Names::txtD1), page.view.Text(Form1Names::txtD2),
                                      page.view.Text(Form1Names::txtL)};
    });
}

EMSCRIPTEN_KEEPALIVE int quillmere_print() {
    return Run([] { ThePage().form1.cmdPrint_Click(); });
}

EMSCRIPTEN_KEEPALIVE int quillmere_about_load() {
    return Run([] { ThePage().about.Form_Load(); });
}

EMSCRIPTEN_KEEPALIVE int quillmere_sys_info() {
    return Run([] { ThePage().about.cmdSysInfo_Click(); });
}

EMSCRIPTEN_KEEPALIVE int quillmere_link() {
    return Run([] { ThePage().about.Label1_Click(); });
}

// The file of the last Calculate as quillmere-pattern writes it: "pdf",
// "svg" or "dxf".
EMSCRIPTEN_KEEPALIVE int quillmere_download(const char* format) {
    const std::string extension = format;
    return Run([&extension] { Download(extension); });
}

EMSCRIPTEN_KEEPALIVE int quillmere_calibrate() {
    return Run([] {
        const PagePrintSettings settings = SettingsOfPage();
        HandToPrintView(CalibrationSheetJob(settings.PaperChoice, settings.Scale));
    });
}

EMSCRIPTEN_KEEPALIVE int quillmere_remember_scale() { return Run(RememberScale); }

EMSCRIPTEN_KEEPALIVE int quillmere_forget_scale() {
    return Run([] {
        quillmere_page_store_scales("");
        ThePage().view.SetText(PageNames::scaleShown, ScaleShownText(std::nullopt));
    });
}

// The four result texts of the geometry alone, tab-separated (empty at a
// limit): what Calculate costs without the window, for the page's benchmark.
EMSCRIPTEN_KEEPALIVE const char* quillmere_transition_texts(double d1, double d2, double l) {
    static std::string texts;
    const TransitionOutcome outcome = ComputeTransition(d1, d2, l);
    texts = outcome ? outcome->PhiText + "\t" + outcome->ThetaText + "\t" + outcome->R1Text + "\t" + outcome->R2Text
                    : std::string();
    return texts.c_str();
}

EMSCRIPTEN_KEEPALIVE int quillmere_show_scale() {
    return Run([] { ThePage().view.SetText(PageNames::scaleShown, ScaleShownText(RememberedScale())); });
}

}  // extern "C"
