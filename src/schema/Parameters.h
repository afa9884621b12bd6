#pragma once
// The system parameters (PARAMETER rows "00" to "13") and the company details in BEDRIJFSNAAM,
// as the set-up form edits them.

#include "core/Opslag.h"

#include <QString>
#include <array>
#include <optional>

namespace modParameters {

inline constexpr int AantalRijen = 14;  // rows "00" to "13"

// The value of a parameter box: a whole number within the 16-bit entry; empty or no number is 0.
qint16 WaardeW1(const QString& tekst);
// The VAT box: a comma or a point separates the decimals; empty or no number is 0.
double WaardeW2(const QString& tekst);
// A W2 value as the box shows it: two decimals and a decimal comma ("#0.00").
QString ToonW2(double waarde);

// Writes ParameterW1 and ParameterW2 of rows 0 to 13, adding a row that is missing. Throws kk::DbFout.
void BewaarParameters();

using Bedrijfsgegevens = std::array<QString, 6>;  // NAAM, ADRES, PLAATS, TELEF, FAX, NUMMER
extern const std::array<int, 6> Bedrijfsbreedtes;

// The first row; all empty when there is none. Throws kk::DbFout.
Bedrijfsgegevens LeesBedrijfsgegevens();
// Trims and cuts each value to its column and writes it to the one row, adding it when the
// table is empty. Throws kk::DbFout.
void BewaarBedrijfsgegevens(const Bedrijfsgegevens& gegevens);

// What a save of the tab writes: W1 and W2 of rows "00" to "13" as ParameterW1 and ParameterW2
// hold them, the stock user and the company details, each cut to its column.
struct Instellingen {
    std::array<qint16, AantalRijen> w1{};
    std::array<double, AantalRijen> w2{};
    QString voorraadgebruiker;
    Bedrijfsgegevens bedrijf;
    bool operator==(const Instellingen&) const = default;
};

// Writes the parameters (from ParameterW1 and ParameterW2), the stock user and the company
// details, all or nothing, through kk::Bewaar: after a lost answer it looks for the mark of its
// commit. A pending save (onbeslist) of other values is not looked for:
// these are written. The answer: what was written.
kk::Opslag<Instellingen> BewaarInstellingen(std::optional<kk::Openstaand<Instellingen>>& onbeslist,
                                            const QString& voorraadgebruiker, const Bedrijfsgegevens& gegevens);

} // namespace modParameters
