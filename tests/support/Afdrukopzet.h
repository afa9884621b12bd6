#pragma once
// The workstation a print test prints from: the printers the system knows and the printer of
// each role, today's date, the company's own line, and the mesh types the prints name.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kk {

// The printers the system lists, its default printer, and the printer of each role 0 to 4.
void ZetPrinters(const QStringList& printers, const QString& standaard, const std::array<QString, 5>& rollen);

struct Afdrukopzet {
    int rol = 0;
    // The printer of role `rol`, listed beside the default "Standaard"; none: the default is the
    // only printer and serves every role.
    QString printer = QString();
    QDateTime nu = QDateTime();   // the clock; none leaves it as it is
    std::optional<QString> firmanaam = std::nullopt;
    std::optional<QString> firmaregel = std::nullopt;
    std::optional<QString> firmatelefoon = std::nullopt;
    std::optional<QString> firmaadres = std::nullopt;
    std::optional<QString> firmaplaats = std::nullopt;
    std::optional<QString> firmanummer = std::nullopt;
};

void ZetAfdrukopzet(const Afdrukopzet& opzet);

// Undoes what ZetAfdrukopzet set up for the rest of the run: the printers the system lists and
// the clock.
void HerstelAfdrukopzet();

// The test mode of the per-user settings and the check file the program looks for at start.
void ZetAfdrukbegin(const QString& checkbestand);

// The mesh types, by their number, as the shop's settings hold them.
void ZetNettypes();

} // namespace kk
