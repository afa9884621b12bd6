#pragma once
// Workbooks for tests: templates made on the spot, and what an independent reader (openpyxl)
// finds in a written workbook.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace kk {

using Zipdelen = std::map<QString, QByteArray>;

bool SchrijfZip(const QString& pad, const Zipdelen& delen);
Zipdelen LeesZip(const QString& pad);

// A workbook of two sheets, "Blad1" (active) and "Blad2", with these texts as captions of the
// first sheet (cell name -> text) and "Blijft" in A1 of the second.
bool MaakSjabloon(const QString& pad, const std::map<QString, QString>& kopjes = {});

// Runs the script with Debian's python3, which has Debian's openpyxl, an independent reader and
// writer of workbooks: what it wrote, none when it failed.
std::optional<QByteArray> Python(const QString& script, const QStringList& argumenten);

// Every cell of every sheet as openpyxl reads it: {"_actief": title, title: {cell: [type, value,
// number format]}}; empty when the reader fails.
QJsonObject LeesMetOpenpyxl(const QString& pad);

} // namespace kk
