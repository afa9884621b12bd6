/*
 * Sets up and restores the process-wide print state a print test relies on: the printer list and
 * the printer of each role, the clock, the company lines and the mesh type names. ZetAfdrukopzet
 * writes only what the Afdrukopzet gives. HerstelAfdrukopzet clears the printer list and restores
 * the clock, leaving the company lines, role names and mesh types as last set.
 */
#include "Afdrukopzet.h"

#include "core/Afdrukken.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/modAlgemeen.h"

#include <QStandardPaths>

namespace kk {

void ZetPrinters(const QStringList& printers, const QString& standaard, const std::array<QString, 5>& rollen)
{
    Afdrukken::ZetPrinterlijst(printers, standaard);
    modKnikkaarten::Printernamen = rollen;
}

void ZetAfdrukopzet(const Afdrukopzet& opzet)
{
    const QString standaard = QStringLiteral("Standaard");
    if (opzet.printer.isEmpty()) {
        ZetPrinters({standaard}, standaard, {standaard, standaard, standaard, standaard, standaard});
    } else {
        std::array<QString, 5> rollen;
        rollen[0] = standaard;
        // rol must be 0 to 4; the other roles stay empty, and rol 0 replaces the default there.
        rollen[opzet.rol] = opzet.printer;
        ZetPrinters({opzet.printer, standaard}, standaard, rollen);
    }
    if (opzet.nu.isValid()) Klok::Zet(opzet.nu);
    if (opzet.firmanaam) modKnikkaarten::Firmanaam = *opzet.firmanaam;
    if (opzet.firmaregel) modKnikkaarten::Firmaregel = *opzet.firmaregel;
    if (opzet.firmatelefoon) modKnikkaarten::Firmatelefoon = *opzet.firmatelefoon;
    if (opzet.firmaadres) modKnikkaarten::Firmaadres = *opzet.firmaadres;
    if (opzet.firmaplaats) modKnikkaarten::Firmaplaats = *opzet.firmaplaats;
    if (opzet.firmanummer) modKnikkaarten::Firmanummer = *opzet.firmanummer;
}

void ZetAfdrukbegin(const QString& checkbestand)
{
    QStandardPaths::setTestModeEnabled(true);
    modAlgemeen::ZetTestbestand(checkbestand);
}

void ZetNettypes()
{
    // The index is the mesh number; 0 and 7 have no type.
    modKnikkaarten::Nettypes = {QString(), "Q188A", "Q257A", "Q335A", "Q424A", "Q554A", "Q636A", QString(),
                                "R188A", "R257A", "R335A", "R424A", "R524"};
}

void HerstelAfdrukopzet()
{
    Afdrukken::WisPrinterlijst();
    Klok::Terug();
}

} // namespace kk
