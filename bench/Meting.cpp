/*
 * Measures the program's actions by the server's global status counters and lays the outcomes out
 * as a Markdown table. A Teller reads the counters through its own connection v. Open first
 * measures what one read itself adds, so Tussen can take that off every interval. Meet runs an
 * action up to n times between two reads, keeps the fastest run with its counts, and gives up at
 * the first failure. Tabel turns each Regel's program and floor outcomes into one row with times,
 * ratio and statement kinds.
 */
#include "Meting.h"

#include "core/Database.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QLocale>
#include <QStringList>

namespace bank {

Tellers operator-(const Tellers& a, const Tellers& b)
{
    Tellers t;
    t.totaal = a.totaal - b.totaal;
    t.select = a.select - b.select;
    t.insert = a.insert - b.insert;
    t.update = a.update - b.update;
    t.verwijder = a.verwijder - b.verwijder;
    t.commit = a.commit - b.commit;
    t.ddl = a.ddl - b.ddl;
    return t;
}

void Teller::Open(const QString& verbindingstekst)
{
    // Two reads back to back: whatever the second shows beyond the first is the cost of one read,
    // kept in eigen for Tussen.
    v.Open(verbindingstekst);
    eigen = Tellers{};
    const Tellers a = Lees();
    const Tellers b = Lees();
    eigen = b - a;
}

Tellers Teller::Lees()
{
    const auto antwoord = v.Vraag(QStringLiteral(
        "show global status where Variable_name in ('Questions','Com_select','Com_insert','Com_insert_select',"
        "'Com_replace','Com_replace_select','Com_update','Com_update_multi','Com_delete','Com_delete_multi',"
        "'Com_commit','Com_create_table','Com_drop_table','Com_alter_table','Com_rename_table','Com_create_index')"));
    Tellers t;
    // Each insert and replace form, plain or with select, adds to insert; update and delete
    // include their multi-table forms. Any name not matched above, such as the table create, drop,
    // alter and rename commands or create index, falls to ddl.
    for (const auto& rij : antwoord.rijen) {
        const QString naam = rij.value(0).toString().toLower();
        const qint64 w = rij.value(1).toString().toLongLong();
        if (naam == QLatin1String("questions")) t.totaal += w;
        else if (naam == QLatin1String("com_select")) t.select += w;
        else if (naam.startsWith(QLatin1String("com_insert")) || naam.startsWith(QLatin1String("com_replace"))) t.insert += w;
        else if (naam.startsWith(QLatin1String("com_update"))) t.update += w;
        else if (naam.startsWith(QLatin1String("com_delete"))) t.verwijder += w;
        else if (naam == QLatin1String("com_commit")) t.commit += w;
        else t.ddl += w;
    }
    return t;
}

Tellers Teller::Tussen(const Tellers& begin, const Tellers& eind) const
{
    // The read that closes the interval counts itself; it is no statement of the action.
    Tellers t = eind - begin;
    // Only the total is corrected: the read is a show statement, and its counter is not among
    // those read, so none of the kinds carries it.
    t.totaal -= eigen.totaal;
    return t;
}

Uitkomst Meet(Teller& teller, int n, const std::function<void()>& actie, const std::function<void()>& voor)
{
    Uitkomst beste;
    // An n below 1 still gives one run. voor runs before the start read, so its work, such as
    // removing the previous run's files, stays outside both the clock and the counts.
    for (int i = 0; i < std::max(1, n); ++i) {
        double ms = 0;
        Tellers begin, eind;
        try {
            if (voor) voor();
            begin = teller.Lees();
            QElapsedTimer klok;
            klok.start();
            actie();
            ms = double(klok.nsecsElapsed()) / 1e6;
            eind = teller.Lees();
        } catch (const kk::DbFout& f) {
            beste.fout = f.melding.left(200);
        } catch (const std::exception& f) {
            beste.fout = QString::fromLocal8Bit(f.what()).left(200);
        } catch (...) {
            beste.fout = QStringLiteral("an unknown exception");
        }
        // A failure in any run drops the best so far: with gedaan false and fout set, the row
        // shows "failed" and no counts.
        if (!beste.fout.isEmpty()) {
            beste.gedaan = false;
            return beste;
        }
        // The first run always sets the best. Runs of 40, 30 and 35 ms keep 30 ms with that run's
        // counts.
        if (!beste.gedaan || ms < beste.ms) {
            beste.ms = ms;
            beste.tellers = teller.Tussen(begin, eind);
            beste.gedaan = true;
        }
        // An expensive action is measured once: one run tells enough and keeps the bench short.
        if (ms > 1000) break;
    }
    return beste;
}

namespace {

QString Tijd(const Uitkomst& u)
{
    if (!u.fout.isEmpty()) return QStringLiteral("failed");
    if (!u.gedaan) return QStringLiteral("-");
    // For example, 2345.6 ms shows as "2.35 s", 45.3 ms as "45 ms" and 4.31 ms as "4.3 ms".
    if (u.ms >= 1000) return QString::number(u.ms / 1000, 'f', 2) + QStringLiteral(" s");
    if (u.ms >= 10) return QString::number(u.ms, 'f', 0) + QStringLiteral(" ms");
    return QString::number(u.ms, 'f', 1) + QStringLiteral(" ms");
}

QString Getal(qint64 n)
{
    QLocale en(QLocale::English);
    return en.toString(n);
}

QString Soorten(const Tellers& t)
{
    // What the total holds beyond the six counted kinds.
    const qint64 overig = t.totaal - t.select - t.insert - t.update - t.verwijder - t.commit - t.ddl;
    return QStringLiteral("%1 / %2 / %3 / %4 / %5 / %6 / %7")
        .arg(Getal(t.select), Getal(t.insert), Getal(t.update), Getal(t.verwijder), Getal(t.commit), Getal(t.ddl),
             Getal(overig));
}

} // namespace

QString Tabel(const QList<Regel>& regels)
{
    QStringList uit;
    uit << QStringLiteral("| Action | Time | Floor | Ratio | Statements | Floor statements | Statements: select / insert / update / delete / commit / table DDL / other | Note |");
    uit << QStringLiteral("|---|---:|---:|---:|---:|---:|---|---|");
    for (const Regel& r : regels) {
        QString opmerking = r.opmerking;
        if (!r.programma.fout.isEmpty()) opmerking += QStringLiteral(" The program's run failed: %1.").arg(r.programma.fout);
        if (!r.vloer.fout.isEmpty()) opmerking += QStringLiteral(" The floor's run failed: %1.").arg(r.vloer.fout);
        // A pipe or a line break would split the Markdown row, so they are replaced.
        opmerking = opmerking.trimmed().replace('|', '/').replace('\n', ' ');
        QString verhouding = QStringLiteral("-");
        // A ratio needs both runs done and a floor above zero. From 10 up the decimal is dropped:
        // 250 over 20 ms gives "12x", 30 over 20 ms gives "1.5x".
        if (r.programma.gedaan && r.vloer.gedaan && r.vloer.ms > 0) {
            const double x = r.programma.ms / r.vloer.ms;
            verhouding = QString::number(x, 'f', x < 10 ? 1 : 0) + QStringLiteral("x");
        }
        uit << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 |")
                   .arg(r.actie, Tijd(r.programma), Tijd(r.vloer), verhouding,
                        r.programma.gedaan ? Getal(r.programma.tellers.totaal) : QStringLiteral("-"),
                        r.vloer.gedaan ? Getal(r.vloer.tellers.totaal) : QStringLiteral("-"),
                        r.programma.gedaan ? Soorten(r.programma.tellers) : QStringLiteral("-"), opmerking);
    }
    return uit.join('\n') + '\n';
}

} // namespace bank
