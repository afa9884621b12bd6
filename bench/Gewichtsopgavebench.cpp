// The weight statement per waybill at two sizes, 1,000 waybills over 400 projects and 5,000
// over 2,000, each project with a post table of its own: read and printed to PDF, beside a floor
// that reads the same weights in one select and draws the same lines straight onto a file.
#include "Banken.h"
#include "Meting.h"

#include "core/Database.h"
#include "core/modKnikkaarten.h"
#include "waybills/Gewichtsopgave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace bank {

namespace {

using modKnikkaarten::Verbinding;

constexpr int Opgavebrieven = 5000, Opgaveprojecten = 2000;
constexpr qlonglong Eerste = 7000000;  // IDs of the step's waybills and schedules start above it

// The waybill of sequence number seq (from 1) is on project 1 + (seq - 1) * 2 / 5: the first
// 1,000 on 400 projects, all 5,000 on 2,000. Two schedules each of five posts of every class
// kind; every tenth a subsequent delivery that registers its schedules. Every project but the
// first (whose table is there) gets a post table of its own.
void VulOpgave()
{
    for (int p = 2; p <= Opgaveprojecten; ++p) {
        const QString tabel = modKnikkaarten::Posttabelnaam(p);
        Verbinding.Uitvoeren(QStringLiteral("create table if not exists %1 like %2")
                                 .arg(tabel, modKnikkaarten::Posttabelnaam(1)));
    }
    Verbinding.Uitvoeren(QStringLiteral(
        "insert into VRACHTBRIEF (ID,NUMID,KOPID,DATUM,AFLADR,AFLPST,AFLPL,GEWICHT,BEWERKING,VERVOER) "
        "select %1 + seq,concat('2093',lpad(seq,6,'0')),1 + (seq - 1) * 2 div 5,date '2093-01-01',"
        "'Kade 1','1234 AB','Rotterdam',10,if(seq % 10 = 0,9,2),1 from seq_1_to_%2")
                             .arg(Eerste).arg(Opgavebrieven));
    Verbinding.Uitvoeren(QStringLiteral(
        "insert into KNIKKAART (ID,NUMID,OMSCHRIJVING,AANTAL,GEWICHT,VRNR,ONDID) "
        "select %1 + seq,lpad(seq % 10000,4,'0'),'Staat',1,5,if(((seq + 1) div 2) % 10 = 0,'',"
        "concat('2093',lpad((seq + 1) div 2,6,'0'))),0 from seq_1_to_%2")
                             .arg(Eerste).arg(2 * Opgavebrieven));
    Verbinding.Uitvoeren(QStringLiteral(
        "insert into VRACHTBRIEFREGEL (ID,NUMID) select %1 + (seq + 1) div 2,concat(' ',%1 + seq) "
        "from seq_1_to_%2 where ((seq + 1) div 2) % 10 = 0")
                             .arg(Eerste).arg(2 * Opgavebrieven));
    // The posts of each project's schedules, one insert per table.
    for (int p = 1; p <= Opgaveprojecten; ++p) {
        Verbinding.Uitvoeren(QStringLiteral(
            "insert into %1 (NUMID,NUMMER,DIAMETER,AANTAL,BGEWICHT,NGEWICHT,SOORT,KKID) "
            "select lpad(t.seq,4,'0'),'001',elt(t.seq,'12','25',' 8','Q188A','12'),'1',t.seq * 1.5,t.seq * 1.25,"
            "elt(t.seq,'9','9','0','N','S'),k.ID from KNIKKAART k join VRACHTBRIEF v on k.ID between %2 and %3 "
            "and v.ID=%4 + (k.ID - %4 + 1) div 2 join seq_1_to_5 t where v.KOPID=%5")
                                 .arg(modKnikkaarten::Posttabelnaam(p))
                                 .arg(Eerste + 1).arg(Eerste + 2 * Opgavebrieven).arg(Eerste).arg(p));
    }
    Verbinding.Uitvoeren(QStringLiteral("COMMIT"));
}

void WisOpgave()
{
    for (int p = 1; p <= Opgaveprojecten; ++p)
        Verbinding.Uitvoeren(QStringLiteral("delete from %1 where KKID > %2").arg(modKnikkaarten::Posttabelnaam(p)).arg(Eerste));
    Verbinding.Uitvoeren(QStringLiteral("delete from VRACHTBRIEFREGEL where ID > %1").arg(Eerste));
    Verbinding.Uitvoeren(QStringLiteral("delete from KNIKKAART where ID > %1").arg(Eerste));
    Verbinding.Uitvoeren(QStringLiteral("delete from VRACHTBRIEF where ID > %1").arg(Eerste));
    Verbinding.Uitvoeren(QStringLiteral("COMMIT"));
}

// The keys of the first n waybills as the window holds them.
QStringList Sleutels(int n)
{
    QStringList s;
    const auto a = Verbinding.Vraag(QStringLiteral(
        "select v.ID,v.NUMID,v.KOPID,p.NETTOJN from VRACHTBRIEF v left join PROJECT p on p.ID=v.KOPID "
        "where v.ID between %1 and %2 order by v.NUMID").arg(Eerste + 1).arg(Eerste + n));
    for (const auto& r : a.rijen)
        s << kk::vrachtbrieven::Opgavesleutel(r.value(1).toString(), r.value(0).toDouble(), r.value(2).toDouble(), r.value(3));
    return s;
}

// The same weights in two selects, the schedules of the waybills with their projects' flags and
// the posts of every table in one union, and the same lines drawn onto a PDF: number, amounts
// as whole texts, a totals line.
void VloerOpgave(int n, const QString& pad)
{
    const auto kaarten = Verbinding.Vraag(QStringLiteral(
        "select v.NUMID,v.KOPID,p.NETTOJN,k.ID from VRACHTBRIEF v left join PROJECT p on p.ID=v.KOPID "
        "join KNIKKAART k on k.VRNR=v.NUMID where v.BEWERKING<>9 and v.ID between %1 and %2 union all "
        "select v.NUMID,v.KOPID,p.NETTOJN,cast(trim(r.NUMID) as unsigned) from VRACHTBRIEF v "
        "left join PROJECT p on p.ID=v.KOPID join VRACHTBRIEFREGEL r on r.ID=v.ID "
        "where v.BEWERKING=9 and v.ID between %1 and %2").arg(Eerste + 1).arg(Eerste + n));
    std::map<qlonglong, QStringList> perProject;
    QHash<qlonglong, std::pair<QString, bool>> kaartVan;  // schedule: waybill, gross
    for (const auto& r : kaarten.rijen) {
        perProject[r.value(1).toLongLong()] << r.value(3).toString();
        kaartVan.insert(r.value(3).toLongLong(), {r.value(0).toString(), r.value(2).toString() == QLatin1String("N")});
    }
    QStringList delen;
    for (const auto& [project, ids] : perProject)
        delen << QStringLiteral("select KKID,SOORT,DIAMETER,BGEWICHT,NGEWICHT from %1 where KKID in (%2)")
                     .arg(modKnikkaarten::Posttabelnaam(project), ids.join(QLatin1Char(',')));
    const auto a = Verbinding.Vraag(delen.join(QStringLiteral(" union all ")));
    std::map<QString, kk::vrachtbrieven::Gewichtsklassen> klassen;
    for (const auto& r : a.rijen) {
        const auto [nummer, bruto] = kaartVan.value(r.value(0).toLongLong());
        auto& k = klassen[nummer];
        const double w = r.value(bruto ? 3 : 4).toDouble();
        k[15] += w;
        const int c = kk::vrachtbrieven::Gewichtsklasse(r.value(1).toString(), r.value(2).toString());
        if (c >= 0) k[c] += w;
    }
    QPdfWriter pdf(pad);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setResolution(1440);
    QPainter p(&pdf);
    QFont letter(QStringLiteral("Courier New"));
    letter.setBold(true);
    letter.setPointSize(8);
    p.setFont(letter);
    p.setPen(QPen(Qt::black, 5));
    const int ascent = p.fontMetrics().ascent();
    auto bedrag = [](double w) { return QLocale(QLocale::Dutch).toString(w, 'f', 2).rightJustified(10); };
    int y = 1250;
    kk::vrachtbrieven::Gewichtsklassen totaal{};
    for (const auto& [nummer, k] : klassen) {
        if (y > 10000) {
            p.drawRect(200, 975, 15000, y + 225 - 975);
            pdf.newPage();
            y = 1250;
        }
        p.drawText(200, y + ascent, nummer);
        for (int c = 0; c < 16; ++c) {
            totaal[c] += k[c];
            if (k[c] != 0) p.drawText(c * 900 + 875, y + ascent, bedrag(k[c]));
        }
        y += 250;
    }
    p.drawText(200, y + ascent, QStringLiteral("Totaal"));
    for (int c = 1; c < 16; ++c) p.drawText(c * 900 + 875, y + ascent, bedrag(totaal[c]));
    p.drawRect(200, 975, 15000, y + 225 - 975);
}

} // namespace

QList<Regel> Gewichtsopgavebench(Teller& teller, const QString& programmamap, const QString& afdrukmap)
{
    QList<Regel> regels;
    for (const int n : {1000, Opgavebrieven})
        regels << Regel{QStringLiteral("Weight statement of %1 waybills over %2 projects to PDF")
                            .arg(n).arg((n - 1) * 2 / 5 + 1),
                        {}, {}, {}};
    try {
        VulOpgave();
    } catch (const kk::DbFout& f) {
        for (Regel& r : regels) r.opmerking = QStringLiteral("filling failed: ") + f.melding;
        return regels;
    }
    const int groottes[] = {1000, Opgavebrieven};
    for (int i = 0; i < 2; ++i) {
        const QStringList sleutels = Sleutels(groottes[i]);
        regels[i].programma = Meet(teller, 3, [&] {
            kk::vrachtbrieven::PrintGewichtsopgave(QStringLiteral("Specificatie gewichten per vrachtbrief"), sleutels,
                                                   kk::vrachtbrieven::TelGewichten(sleutels));
        }, [&] {
            for (const QFileInfo& f : QDir(afdrukmap).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
                QFile::remove(f.filePath());
        });
        const QString vloer = QDir(programmamap).filePath(QStringLiteral("vloer-opgave.pdf"));
        regels[i].vloer = Meet(teller, 3, [&] { VloerOpgave(groottes[i], vloer); });
        regels[i].opmerking = QStringLiteral("%1 keys.").arg(sleutels.size());
    }
    try {
        WisOpgave();
    } catch (const kk::DbFout&) {
    }
    return regels;
}

} // namespace bank
