#pragma once
// Reading whole tables in the tests of the editor's set operations: every cell that an
// action changed, and the number of statements an action sent to the server.

#include "core/Database.h"
#include "core/Globalen.h"

#include <QMap>
#include <QStringList>

namespace kk::test {

// Every row of a table by ID, each cell as text under its column name; empty when the table
// does not exist.
using Tabelinhoud = QMap<qlonglong, QMap<QString, QString>>;

inline bool TabelBestaat(const QString& naam)
{
    return modKnikkaarten::Verbinding
               .Vraag(QStringLiteral("select count(*) from information_schema.tables where table_schema=database() "
                                     "and lower(table_name)=lower(?)"),
                      {naam})
               .rijen.value(0).value(0).toLongLong()
           > 0;
}

inline Tabelinhoud LeesTabel(const QString& tabel)
{
    Tabelinhoud t;
    if (!TabelBestaat(tabel)) return t;
    const auto a = modKnikkaarten::Verbinding.Vraag("select * from " + tabel + " order by ID");
    const int id = int(a.namen.indexOf(QStringLiteral("ID")));
    for (const auto& rij : a.rijen) {
        auto& r = t[rij.value(id).toLongLong()];
        for (int i = 0; i < a.namen.size(); ++i)
            if (i != id) r[a.namen[i].toUpper()] = kk::VariantTekst(rij.value(i));
    }
    return t;
}

// The cells of the tables that differ between two readings, one "TABLE:ID:COLUMN=value" per
// cell, "TABLE:ID:+" for a new row and "TABLE:ID:-" for a row gone.
inline QStringList Wijzigingen(const QMap<QString, Tabelinhoud>& voor, const QMap<QString, Tabelinhoud>& na)
{
    QStringList w;
    for (auto t = na.cbegin(); t != na.cend(); ++t) {
        const Tabelinhoud oud = voor.value(t.key());
        for (auto r = t->cbegin(); r != t->cend(); ++r) {
            const QString rij = t.key() + ':' + QString::number(r.key()) + ':';
            if (!oud.contains(r.key())) {
                w << rij + '+';
                continue;
            }
            for (auto c = r->cbegin(); c != r->cend(); ++c)
                if (oud[r.key()].value(c.key()) != c.value()) w << rij + c.key() + '=' + c.value();
        }
        for (auto r = oud.cbegin(); r != oud.cend(); ++r)
            if (!t->contains(r.key())) w << t.key() + ':' + QString::number(r.key()) + ":-";
    }
    return w;
}

inline QMap<QString, Tabelinhoud> LeesTabellen(const QStringList& tabellen)
{
    QMap<QString, Tabelinhoud> m;
    for (const QString& t : tabellen) m[t] = LeesTabel(t);
    return m;
}

// The statements this session has sent so far, by the server's own counters.
inline qlonglong Opdrachten()
{
    qlonglong n = 0;
    for (const auto& rij : modKnikkaarten::Verbinding.Vraag(QStringLiteral("show session status like 'Com\\_%'")).rijen)
        n += rij.value(1).toLongLong();
    return n;
}

} // namespace kk::test
