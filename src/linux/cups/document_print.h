#pragma once

// A paged document printed on a CUPS queue as one job: drawn as PDF, then
// handed to the queue, whose answer is the outcome.

#include <string>

#include "linux/sheets/paged_document.h"
#include "linux/cups/print_queue.h"
#include "core/printing/printer.h"

namespace quillmere {

// On the named queue, or on the default one when the name is empty. The
// pages are drawn from the paper's corner, as in a PDF file: the margins
// that the printer cannot print on are the document's to keep clear.
PrintOutcome PrintDocument(const PagedDocument& document, const std::string& queueName);

// The same on a queue already looked up.
PrintOutcome PrintDocument(const PagedDocument& document, const PrintQueue& queue);

}  // namespace quillmere
