/*
 * Supplies the waybill batch defaults. Werkboekdoel passes each open, write and save call straight
 * on to the one kk::Werkboek it owns. Standaardopties fills Batchopties with the Excel folder
 * derived from the program folder, the target factory, and a toon callback that hands a path to
 * kk::ToonWerkboek.
 */
#include "core/Werkboek.h"
#include "core/modAlgemeen.h"
#include "waybills/frmVrachtbriefs.h"

namespace kk::vrachtbrieven {

namespace {
class Werkboekdoel : public Werkbladdoel {
public:
    bool Open(const QString& sjabloon, QString* fout) override { return boek.Open(sjabloon, fout); }
    void ZetTekst(int rij, int kolom, const QString& tekst) override { boek.ZetTekst(rij, kolom, tekst); }
    void ZetGetal(int rij, int kolom, double getal, int decimalen) override { boek.ZetGetal(rij, kolom, getal, decimalen); }
    bool BewaarAls(const QString& pad, QString* fout) override { return boek.BewaarAls(pad, fout); }
private:
    kk::Werkboek boek;
};
}

// Each call makes a new target with its own workbook.
std::unique_ptr<Werkbladdoel> NieuwWerkboek() { return std::make_unique<Werkboekdoel>(); }

Batchopties Standaardopties()
{
    Batchopties o;
    o.excelmap = Excelmap(modAlgemeen::ProgrammaMap());
    o.nieuwWerkblad = NieuwWerkboek;
    o.toon = [](const QString& pad) { return kk::ToonWerkboek(pad); };
    return o;
}

} // namespace kk::vrachtbrieven
