#pragma once
// Workbooks for tests: templates made on the spot, and what an independent reader (openpyxl)
// finds in a written workbook.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <map>

namespace kk {

using Zipdelen = std::map<QString, QByteArray>;

bool SchrijfZip(const QString& pad, const Zipdelen& delen);
Zipdelen LeesZip(const QString& pad);

// A workbook of two sheets, "Blad1" (active) and "Blad2", with these texts as captions of the
// first sheet (cell name -> text) and "Blijft" in A1 of the second.
bool MaakSjabloon(const QString& pad, const std::map<QString, QString>& kopjes = {});

// Every cell of every sheet as openpyxl reads it: {"_actief": title, title: {cell: [type, value,
// number format]}}; empty when the reader fails.
QJsonObject LeesMetOpenpyxl(const QString& pad);

} // namespace kk
