#pragma once

// The printers as the scale commands see them: the one named, or the
// default one, by its name.

#include <optional>
#include <string>

namespace quillmere {

class PrinterLookup {
public:
    virtual ~PrinterLookup() = default;
    // The printer's name as the system gives it: the one named, or the
    // default printer for an empty name; else nothing, with why (such as
    // "there is no default printer").
    virtual std::optional<std::string> FindPrinter(const std::string& name, std::string& why) const = 0;
};

// The reasons that a lookup gives: "there is no default printer", "there is
// no printer Office".
std::string NoDefaultPrinterText();
std::string NoSuchPrinterText(const std::string& name);

}  // namespace quillmere
