#pragma once

// A store of remembered scales in memory, and printers by name, in place of
// an edition's file and print system.

#include <map>
#include <optional>
#include <string>

#include "core/exporter/printer_lookup.h"
#include "core/exporter/scale_store.h"

namespace quillmere::testing {

class MemoryScaleStore final : public ScaleStore {
public:
    std::string Text;
    std::string Problem;     // the text cannot be taken
    std::string WriteError;  // a write fails with this
    int Writes = 0;

    std::string Location() const override { return "/fixture/printer-scales"; }
    ScaleFileText ReadText() const override {
        if (!Problem.empty()) return {{}, Problem};
        return {Text, {}};
    }
    ScaleChange Change(const std::string& printer, const std::optional<PrinterScale>& scale) override {
        ScaleTextChange change = ChangeOfScaleText(ReadText(), Location(), printer, scale);
        if (change.NewText) {
            ++Writes;
            change.Report.Done = WriteError.empty();
            if (WriteError.empty()) Text = *change.NewText;
            else change.Report.Why = WriteError;
        }
        return change.Report;
    }
};

class NamedPrinters final : public PrinterLookup {
public:
    std::map<std::string, std::string> ByLowerName;  // lower case -> as the system has it
    std::string Default;                            // empty: none

    std::optional<std::string> FindPrinter(const std::string& name, std::string& why) const override {
        if (name.empty()) {
            if (Default.empty()) why = NoDefaultPrinterText();
            return Default.empty() ? std::nullopt : std::optional<std::string>(Default);
        }
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        const auto found = ByLowerName.find(lower);
        if (found == ByLowerName.end()) {
            why = NoSuchPrinterText(name);
            return std::nullopt;
        }
        return found->second;
    }
};

}  // namespace quillmere::testing
