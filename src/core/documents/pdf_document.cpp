#include "core/documents/pdf_document.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/documents/helvetica_metrics.h"

namespace quillmere {

namespace {

// Lines as far apart as the font box is high, as a font's own ascent and
// descent give its line spacing: no line's glyphs reach into the next.
constexpr double kLineSpacingEm = (kHelveticaAscent + kHelveticaDescent) / 1000.0;
constexpr double kDefaultFontPoints = 12;

void AppendDigits(std::string& out, unsigned long long value) {
    char digits[24];
    int count = 0;
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) out += digits[--count];
}

// Rounded to a thousandth once, as an integer, so that the text follows
// from the rounding alone; far beyond any paper, the value is held in range
// of the integer.
void AppendNumber(std::string& out, double value) {
    long long thousandths = 0;
    if (std::isfinite(value)) thousandths = std::llround(std::clamp(value, -1e12, 1e12) * 1000);
    if (thousandths < 0) out += '-';
    const unsigned long long magnitude = static_cast<unsigned long long>(thousandths < 0 ? -thousandths : thousandths);
    AppendDigits(out, magnitude / 1000);
    const unsigned fraction = unsigned(magnitude % 1000);
    if (fraction == 0) return;
    const char places[] = {char('0' + fraction / 100), char('0' + fraction / 10 % 10), char('0' + fraction % 10)};
    const std::size_t kept = places[2] != '0' ? 3 : places[1] != '0' ? 2 : 1;
    out += '.';
    out.append(places, kept);
}

void AppendPadded(std::string& out, std::size_t value, int width) {
    std::string digits;
    AppendDigits(digits, value);
    out.append(std::size_t(std::max(0, width - int(digits.size()))), '0');
    out += digits;
}

// Each character of UTF-8 text; a byte that begins no well-formed sequence
// is U+FFFD on its own.
template <class Take>
void ForEachCharacter(std::string_view text, Take take) {
    std::size_t at = 0;
    while (at < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        // The sequence's length, the lead's bits, and the least character
        // that needs that length (anything less is overlong).
        int length = 0;
        char32_t character = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1;
            character = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            character = lead & 0x1F;
            least = 0x80;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            character = lead & 0x0F;
            least = 0x800;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            character = lead & 0x07;
            least = 0x10000;
        }
        bool wellFormed = length > 0 && at + std::size_t(length) <= text.size();
        for (int k = 1; wellFormed && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[at + std::size_t(k)]);
            wellFormed = (next & 0xC0) == 0x80;
            character = (character << 6) | (next & 0x3F);
        }
        wellFormed =
            wellFormed && character >= least && character <= 0x10FFFF && !(character >= 0xD800 && character <= 0xDFFF);
        if (!wellFormed) {
            take(char32_t(0xFFFD));
            ++at;
            continue;
        }
        take(character);
        at += std::size_t(length);
    }
}

// A literal string of bytes, seven-bit clean: the delimiters escaped, any
// other byte outside printable ASCII in octal.
void AppendLiteralByte(std::string& out, unsigned char byte) {
    if (byte == '(' || byte == ')' || byte == '\\') {
        out += '\\';
        out += char(byte);
    } else if (byte >= 0x20 && byte < 0x7F) {
        out += char(byte);
    } else {
        out += '\\';
        out += char('0' + (byte >> 6));
        out += char('0' + ((byte >> 3) & 7));
        out += char('0' + (byte & 7));
    }
}

// A text string for the document's information: plain ASCII as it is,
// anything else as UTF-16BE behind its byte order mark, which every reader
// takes for Unicode.
void AppendTextString(std::string& out, std::string_view utf8) {
    const bool plain = std::all_of(utf8.begin(), utf8.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    if (plain) {
        out += '(';
        for (char c : utf8) AppendLiteralByte(out, static_cast<unsigned char>(c));
        out += ')';
        return;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto unit = [&](unsigned value) {
        for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
    };
    out += "<FEFF";
    ForEachCharacter(utf8, [&](char32_t character) {
        if (character < 0x10000) {
            unit(unsigned(character));
        } else {
            const unsigned above = unsigned(character) - 0x10000;
            unit(0xD800 + (above >> 10));
            unit(0xDC00 + (above & 0x3FF));
        }
    });
    out += '>';
}

const char* FontResource(BaseFont font) { return font == BaseFont::Helvetica ? "/F1" : "/F2"; }

// A pen that PDF can take: no negative width, and a dash pattern of
// lengths that are all finite, none negative and not all nothing, or none.
Pen Drawable(const Pen& pen) {
    Pen drawable = pen;
    drawable.WidthDots = std::isfinite(pen.WidthDots) ? std::max(0.0, pen.WidthDots) : 0;
    const bool dashes =
        std::all_of(pen.DashDots.begin(), pen.DashDots.end(), [](double d) { return std::isfinite(d) && d >= 0; }) &&
        std::any_of(pen.DashDots.begin(), pen.DashDots.end(), [](double d) { return d > 0; });
    if (!dashes) drawable.DashDots.clear();
    return drawable;
}

// Writes one page's content stream. The page is drawn in points from its
// top-left corner, y growing downward; PDF's y grows upward from the bottom,
// so each y is turned here. What the stream has put in force is kept beside
// what the page asked for, saved and restored with it, so that nothing is
// written twice and nothing is taken as in force after a Q that undid it.
class ContentSurface final : public DrawingSurface {
public:
    ContentSurface(std::string& out, double pageHeight) : out_(out), height_(pageHeight) { out_ += "0 J 0 j\n"; }

    // Every save given back, so that the stream ends as it began.
    void Finish() {
        while (!saved_.empty()) Restore();
    }

    void SetPen(const Pen& pen) override { state_.Wanted = Drawable(pen); }

    void StrokePath(const FigurePath& path) override {
        if (path.IsEmpty()) return;
        UseStrokingPen();
        AppendPath(path);
        out_ += "S\n";
    }

    void FillPath(const FigurePath& path, const Colour& colour) override {
        if (path.IsEmpty()) return;
        UseFillColour(colour);
        AppendPath(path);
        // Odd-even, as Qt and GDI fill.
        out_ += "f*\n";
    }

    void StrokeLine(const Line& line) override {
        UseStrokingPen();
        AppendPoint(line.From);
        out_ += " m ";
        AppendPoint(line.To);
        out_ += " l S\n";
    }

    void SetFontPoints(double points) override { state_.FontPoints = points; }

    FontMetrics Metrics() const override {
        const double em = state_.FontPoints;
        return {em * kHelveticaAscent / 1000, em * kHelveticaDescent / 1000, em * kLineSpacingEm};
    }

    double Advance(std::string_view text) const override {
        long width = 0;
        ForEachCharacter(text, [&](char32_t character) { width += BaseFontGlyphFor(character).Width; });
        return double(width) * state_.FontPoints / 1000;
    }

    void DrawTextAt(Point baseline, std::string_view text) override {
        if (text.empty()) return;
        // Glyphs are filled: the pen's colour as the fill colour.
        UseFillColour(state_.Wanted.Ink);
        out_ += "BT\n";
        AppendPoint(baseline);
        out_ += " Td\n";
        // Runs of one font each, one string apiece; each string moves the
        // text position on by its own glyphs' widths.
        bool inString = false;
        ForEachCharacter(text, [&](char32_t character) {
            const BaseFontGlyph glyph = BaseFontGlyphFor(character);
            if (!state_.Font || state_.Font->Face != glyph.Font || state_.Font->Points != state_.FontPoints) {
                if (inString) out_ += ") Tj\n";
                inString = false;
                out_ += FontResource(glyph.Font);
                out_ += ' ';
                AppendNumber(out_, state_.FontPoints);
                out_ += " Tf\n";
                state_.Font = FontInForce{glyph.Font, state_.FontPoints};
            }
            if (!inString) out_ += '(';
            inString = true;
            AppendLiteralByte(out_, glyph.Code);
        });
        if (inString) out_ += ") Tj\n";
        out_ += "ET\n";
    }

    void ClipRect(const Rect& box) override {
        const double left = std::min(box.Left(), box.Right());
        const double bottom = std::max(box.Top(), box.Bottom());
        AppendPoint({left, bottom});
        out_ += ' ';
        AppendNumber(out_, std::abs(box.Width()));
        out_ += ' ';
        AppendNumber(out_, std::abs(box.Height()));
        out_ += " re W n\n";
    }

    void Save() override {
        saved_.push_back(state_);
        out_ += "q\n";
    }

    void Restore() override {
        if (saved_.empty()) return;
        state_ = saved_.back();
        saved_.pop_back();
        out_ += "Q\n";
    }

private:
    struct FontInForce {
        BaseFont Face = BaseFont::Helvetica;
        double Points = 0;
    };
    struct State {
        Pen Wanted;
        double FontPoints = kDefaultFontPoints;
        // In force in the stream; nothing is taken for granted on a new page.
        std::optional<Colour> Stroke;
        std::optional<Colour> Fill;
        std::optional<double> Width;
        std::optional<std::vector<double>> Dash;
        std::optional<FontInForce> Font;
    };

    void UseStrokingPen() {
        const Pen& pen = state_.Wanted;
        if (state_.Stroke != pen.Ink) {
            AppendColour(pen.Ink);
            out_ += " RG\n";
            state_.Stroke = pen.Ink;
        }
        if (state_.Width != pen.WidthDots) {
            AppendNumber(out_, pen.WidthDots);
            out_ += " w\n";
            state_.Width = pen.WidthDots;
        }
        if (state_.Dash != pen.DashDots) {
            out_ += '[';
            for (std::size_t k = 0; k < pen.DashDots.size(); ++k) {
                if (k > 0) out_ += ' ';
                AppendNumber(out_, pen.DashDots[k]);
            }
            out_ += "] 0 d\n";
            state_.Dash = pen.DashDots;
        }
    }

    // Texts and fills share the stream's one fill colour.
    void UseFillColour(const Colour& colour) {
        if (state_.Fill == colour) return;
        AppendColour(colour);
        out_ += " rg\n";
        state_.Fill = colour;
    }

    void AppendPath(const FigurePath& path) {
        for (const PathElement& element : path.Elements()) {
            switch (element.Is) {
                case PathElement::Kind::Move:
                    AppendPoint(element.To);
                    out_ += " m\n";
                    break;
                case PathElement::Kind::Line:
                    AppendPoint(element.To);
                    out_ += " l\n";
                    break;
                case PathElement::Kind::Cubic:
                    AppendPoint(element.Control1);
                    out_ += ' ';
                    AppendPoint(element.Control2);
                    out_ += ' ';
                    AppendPoint(element.To);
                    out_ += " c\n";
                    break;
                case PathElement::Kind::Close:
                    out_ += "h\n";
                    break;
            }
        }
    }

    void AppendPoint(Point point) {
        AppendNumber(out_, point.X);
        out_ += ' ';
        AppendNumber(out_, height_ - point.Y);
    }

    void AppendColour(const Colour& colour) {
        AppendNumber(out_, colour.Red / 255.0);
        out_ += ' ';
        AppendNumber(out_, colour.Green / 255.0);
        out_ += ' ';
        AppendNumber(out_, colour.Blue / 255.0);
    }

    std::string& out_;
    double height_;
    State state_;
    std::vector<State> saved_;
};

// The objects before the pages; page k is object kFirstPage + 2k and its
// content the one after it.
enum Object : int { kCatalog = 1, kPages, kInfo, kResources, kHelvetica, kSymbol, kFirstPage };

int PageObject(int page) { return kFirstPage + 2 * page; }

// Numbered objects written one after another, each one's offset kept from
// the start of the text.
class ObjectText {
public:
    std::string& Out() { return out_; }
    const std::vector<std::size_t>& Offsets() const { return offsets_; }

    void Begin(int object) {
        if (offsets_.size() <= std::size_t(object)) offsets_.resize(std::size_t(object) + 1, 0);
        offsets_[std::size_t(object)] = out_.size();
        AppendDigits(out_, unsigned(object));
        out_ += " 0 obj\n";
    }
    void End() { out_ += "\nendobj\n"; }

    void Reference(int object) {
        AppendDigits(out_, unsigned(object));
        out_ += " 0 R";
    }

    // A stream whose length is filled in once its content is written.
    struct Stream {
        std::size_t LengthField = 0;
        std::size_t Data = 0;
    };
    static constexpr std::size_t kLengthDigits = 10;

    Stream BeginStream(int object) {
        Begin(object);
        out_ += "<< /Length ";
        Stream stream;
        stream.LengthField = out_.size();
        out_.append(kLengthDigits, ' ');
        out_ += " >>\nstream\n";
        stream.Data = out_.size();
        return stream;
    }
    void EndStream(const Stream& stream) {
        std::string digits;
        AppendDigits(digits, out_.size() - stream.Data);
        out_.replace(stream.LengthField + kLengthDigits - digits.size(), digits.size(), digits);
        out_ += "\nendstream";
        End();
    }

private:
    std::string out_;
    std::vector<std::size_t> offsets_;
};

// The objects that come before the pages, once their number is known.
void WriteHead(ObjectText& head, std::string_view title, int pages) {
    std::string& out = head.Out();
    out += "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";

    head.Begin(kCatalog);
    out += "<< /Type /Catalog /Pages ";
    head.Reference(kPages);
    out += " /ViewerPreferences << /PrintScaling /None >> >>";
    head.End();

    head.Begin(kPages);
    out += "<< /Type /Pages /Count ";
    AppendDigits(out, unsigned(pages));
    out += " /Kids [";
    for (int page = 0; page < pages; ++page) {
        out += page % 8 == 0 ? "\n" : " ";
        head.Reference(PageObject(page));
    }
    out += "\n] >>";
    head.End();

    head.Begin(kInfo);
    out += "<< /Title ";
    AppendTextString(out, title);
    out += " /Producer (Quillmere) >>";
    head.End();

    head.Begin(kResources);
    out += "<< /ProcSet [/PDF /Text] /Font << /F1 ";
    head.Reference(kHelvetica);
    out += " /F2 ";
    head.Reference(kSymbol);
    out += " >> >>";
    head.End();

    head.Begin(kHelvetica);
    out += "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
    head.End();
    // Symbol's own encoding is its built-in one.
    head.Begin(kSymbol);
    out += "<< /Type /Font /Subtype /Type1 /BaseFont /Symbol >>";
    head.End();
}

}  // namespace

// The pages are written as they come, numbered from the start; the objects
// before them, which count the pages, are written at the end and the pages'
// offsets moved past them.
struct PdfWriter::Pages {
    std::string Title;
    ObjectText Body;
    int Count = 0;
    std::optional<ObjectText::Stream> Content;
    std::optional<ContentSurface> Surface;
};

PdfWriter::PdfWriter(std::string title) : pages_(std::make_unique<Pages>()) {
    pages_->Title = std::move(title);
    pages_->Body.Out().reserve(16 * 1024);
}

PdfWriter::~PdfWriter() = default;

int PdfWriter::PageCount() const { return pages_->Count; }

DrawingSurface& PdfWriter::BeginPage(Size pageInches) {
    EndPage();
    ObjectText& body = pages_->Body;
    std::string& out = body.Out();
    const int object = PageObject(pages_->Count);
    const double width = pageInches.Width * 72;
    const double height = pageInches.Height * 72;
    body.Begin(object);
    out += "<< /Type /Page /Parent ";
    body.Reference(kPages);
    out += " /MediaBox [0 0 ";
    AppendNumber(out, width);
    out += ' ';
    AppendNumber(out, height);
    out += "] /Resources ";
    body.Reference(kResources);
    out += " /Contents ";
    body.Reference(object + 1);
    out += " >>";
    body.End();
    pages_->Content = body.BeginStream(object + 1);
    pages_->Surface.emplace(out, height);
    ++pages_->Count;
    return *pages_->Surface;
}

void PdfWriter::EndPage() {
    if (!pages_->Surface) return;
    pages_->Surface->Finish();
    pages_->Surface.reset();
    pages_->Body.EndStream(*pages_->Content);
    pages_->Content.reset();
}

void PdfWriter::Reserve(std::size_t bytes) { pages_->Body.Out().reserve(bytes); }

std::size_t PdfWriter::BytesSoFar() const { return pages_->Body.Out().size(); }

std::string PdfWriter::Finish() {
    EndPage();
    ObjectText head;
    WriteHead(head, pages_->Title, pages_->Count);
    const std::string& body = pages_->Body.Out();
    std::vector<std::size_t> offsets = head.Offsets();
    offsets.resize(std::size_t(PageObject(pages_->Count)), 0);
    const std::vector<std::size_t>& pageOffsets = pages_->Body.Offsets();
    for (std::size_t object = std::size_t(kFirstPage); object < pageOffsets.size(); ++object)
        offsets[object] = head.Out().size() + pageOffsets[object];

    std::string out = std::move(head.Out());
    out.reserve(out.size() + body.size() + offsets.size() * 20 + 128);
    out += body;
    const std::size_t xref = out.size();
    out += "xref\n0 ";
    AppendDigits(out, offsets.size());
    out += "\n0000000000 65535 f \n";
    for (std::size_t object = 1; object < offsets.size(); ++object) {
        AppendPadded(out, offsets[object], 10);
        out += " 00000 n \n";
    }
    out += "trailer\n<< /Size ";
    AppendDigits(out, offsets.size());
    out += " /Root ";
    AppendDigits(out, unsigned(kCatalog));
    out += " 0 R /Info ";
    AppendDigits(out, unsigned(kInfo));
    out += " 0 R >>\nstartxref\n";
    AppendDigits(out, xref);
    out += "\n%%EOF\n";
    std::string title = std::move(pages_->Title);
    pages_ = std::make_unique<Pages>();
    pages_->Title = std::move(title);
    return out;
}

std::string PdfNumber(double value) {
    std::string text;
    AppendNumber(text, value);
    return text;
}

std::string PdfBytes(const PagedDocument& document) {
    const int pages = std::max(0, document.Pages);
    PdfWriter writer(document.Title);
    // A landscape page is laid wide in its MediaBox, as Qt's PDF writer lays
    // it, so that a print queue turns it onto the paper as it turns any
    // other landscape PDF.
    const Size inches = document.PageInches();
    for (int page = 0; page < pages; ++page) {
        DrawingSurface& surface = writer.BeginPage(inches);
        if (document.PaintPage) document.PaintPage(surface, kPdfDotsPerInch, page);
        writer.EndPage();
        // The pages of a document are much alike: room for the rest at
        // once, on the first page's measure.
        if (page == 0 && pages > 1)
            writer.Reserve(writer.BytesSoFar() * std::size_t(pages) * 9 / 8 + std::size_t(pages) * 20 + 256);
    }
    return writer.Finish();
}

}  // namespace quillmere
