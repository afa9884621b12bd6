#pragma once
// Workbooks (.xlsx) made from a template: open it, set cells of its active sheet, save it under
// another name, show it in the desktop's spreadsheet program. The template's own formats,
// captions and other sheets stay as they were.
#include <QString>
#include <functional>
#include <memory>

namespace kk {

class Werkboek {
public:
    Werkboek();
    ~Werkboek();
    Werkboek(Werkboek&&) noexcept;
    Werkboek& operator=(Werkboek&&) noexcept;

    // Reads the template; false with the reason in fout when it cannot be read.
    bool Open(const QString& pad, QString* fout = nullptr);

    // Rows and columns count from 1 (A1 is 1,1), on the workbook's active sheet. A number is
    // written rounded to the decimals it is shown with (0 to 15).
    void ZetTekst(int rij, int kolom, const QString& tekst);
    void ZetGetal(int rij, int kolom, double getal, int decimalen);

    // Writes the whole workbook to pad; an existing file is replaced only by a complete new one.
    bool BewaarAls(const QString& pad, QString* fout = nullptr);

private:
    struct Inhoud;
    std::unique_ptr<Inhoud> d;
};

// Opens the file with the desktop's default program; false when there is none to open it with.
bool ToonWerkboek(const QString& pad);

// How ToonWerkboek shows a file; tests put their own here, so that no real program starts.
// Returns the previous one; an empty function restores the desktop's way.
using Werkboektoner = std::function<bool(const QString& pad)>;
Werkboektoner ZetWerkboektoner(Werkboektoner toner);

} // namespace kk
