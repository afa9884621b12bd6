#include "Vloeren.h"

#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/MDIKnikkaarten.h"
#include "core/modKnikkaarten.h"
#include "editor/frmAlgemeen.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTableWidget>

using namespace modKnikkaarten;

namespace bank {

namespace {

QHash<QString, QStringList> kolommen;  // per table, without ID

QStringList Kolommen(const QString& tabel)
{
    if (!kolommen.contains(tabel)) {
        QStringList k;
        for (const auto& rij : Verbinding.Vraag("show columns from " + tabel).rijen) {
            const QString naam = rij.value(0).toString();
            if (naam.compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0) k << naam.toUpper();
        }
        kolommen.insert(tabel, k);
    }
    return kolommen.value(tabel);
}

// "insert into doel (columns) select ..." with some columns given other expressions.
QString Kopieeropdracht(const QString& doel, const QString& bron, const QHash<QString, QString>& anders,
                        const QString& rest)
{
    const QStringList k = Kolommen(IsPosttabel(bron) ? QStringLiteral("P00000001") : bron);
    QStringList uit;
    for (const QString& c : k) uit << anders.value(c, QStringLiteral("s.") + c);
    return "insert into " + doel + " (" + k.join(',') + ") select " + uit.join(',') + " from " + bron + " s " + rest;
}

// Boxes of the editor by name, for filling them without walking the form per field.
void VulVakken(QWidget* scherm, const kk::DbVerbinding::Antwoord& a)
{
    if (a.rijen.isEmpty()) return;
    QHash<QString, QLineEdit*> vakken;
    for (QLineEdit* e : scherm->findChildren<QLineEdit*>()) vakken.insert(e->objectName(), e);
    const auto& rij = a.rijen.first();
    for (int i = 1; i < rij.size(); ++i)
        if (QLineEdit* e = vakken.value(QStringLiteral("Tekst_%1").arg(i))) e->setText(kk::VariantTekst(rij[i]));
}

} // namespace

void VloerVoorbereiden()
{
    for (const char* t : {"PROJECT", "ONDERDEEL", "KNIKKAART", "P00000001"}) Kolommen(QString::fromLatin1(t));
}

QWidget* VloerEditor()
{
    auto* scherm = new frmAlgemeen;
    VulVakken(scherm, Verbinding.Vraag(QStringLiteral("select * from PROJECT order by NUMID limit 1")));
    scherm->grab();
    return scherm;
}

QWidget* VloerOpstart()
{
    if (!Verbinden(true)) return nullptr;
    Verbinding.Vraag(QStringLiteral("select VERSIE from VERSIE limit 1"));
    Verbinding.Vraag(QStringLiteral("select * from BEDRIJFSNAAM"));
    Verbinding.Vraag(QStringLiteral("select * from PARAMETER"));
    Verbinding.Vraag(QStringLiteral("select SCHERM,INHOUD from WAARDES"));
    auto* hoofd = new MDIKnikkaarten;
    auto* scherm = new frmAlgemeen;
    VulVakken(scherm, Verbinding.Vraag(QStringLiteral("select * from PROJECT order by NUMID limit 1")));
    // Added to the frame but never shown: showing would load the window, texts and all.
    if (auto* vlak = hoofd->findChild<QMdiArea*>()) vlak->addSubWindow(scherm);
    hoofd->grab();
    scherm->grab();
    return hoofd;
}

QWidget* VloerLijst()
{
    const auto a = Verbinding.Vraag(
        QStringLiteral("select t3.NUMID,t3.OMSCHRY,t2.NUMID,t2.OMSCHRIJVING,t1.NUMID,t1.OMSCHRIJVING,t1.GEWICHT,t1.VRNR "
                       "from KNIKKAART t1 join ONDERDEEL t2 on t1.ONDID=t2.ID join PROJECT t3 on t2.KOPID=t3.ID "
                       "where t3.NUMID>=? and t3.NUMID<=? order by t3.NUMID,t2.NUMID,t1.NUMID"),
        {QStringLiteral("0000"), QStringLiteral("9999")});
    // The waybill states in a second select, matched here: the least work with or without an
    // index on the waybill number.
    QHash<QString, int> staten;
    for (const auto& rij : Verbinding.Vraag(QStringLiteral("select NUMID,BEWERKING from VRACHTBRIEF")).rijen)
        staten.insert(rij[0].toString(), rij[1].toInt());
    auto* grid = new QTableWidget(int(a.rijen.size()), 4);
    grid->setObjectName(QStringLiteral("frmVloerlijst"));
    grid->setHorizontalHeaderLabels({QStringLiteral("Project"), QStringLiteral("Onderdeel"), QStringLiteral("Knikkaart"),
                                     QStringLiteral("Gewicht")});
    const QColor kleuren[3] = {Qt::white, QColor(192, 192, 192), Qt::red};
    QString project, onderdeel;
    for (int r = 0; r < a.rijen.size(); ++r) {
        const auto& rij = a.rijen[r];
        const QString p = rij[0].toString() + ' ' + rij[1].toString().trimmed();
        const QString o = rij[2].toString() + ' ' + rij[3].toString().trimmed();
        const QString cellen[4] = {p != project ? p : QString(), p != project || o != onderdeel ? o : QString(),
                                   rij[4].toString() + ' ' + rij[5].toString().trimmed(),
                                   QString::number(rij[6].toDouble(), 'f', 2).replace('.', ',')};
        project = p;
        onderdeel = o;
        const QString vrachtbrief = rij[7].toString().trimmed();
        const int staat = vrachtbrief.isEmpty() ? 0 : staten.value(vrachtbrief, 0);
        const QColor kleur = staat >= 0 && staat <= 2 ? kleuren[staat] : QColor(Qt::white);
        for (int k = 0; k < 4; ++k) {
            auto* cel = new QTableWidgetItem(cellen[k]);
            cel->setBackground(kleur);
            grid->setItem(r, k, cel);
        }
    }
    if (MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie()) hoofd->ToonKind(grid);
    else grid->show();
    QCoreApplication::processEvents();
    return grid;
}

void VloerHerberekenen(const QString& soortgewicht, bool netto)
{
    double s = QString(soortgewicht).replace(',', '.').toDouble();
    if (s == 0) s = 0.008;
    const QString p = Posttabelnaam(1);
    const QString n = QStringLiteral("cast(p.AANTAL as decimal(10,2))");
    const QString d = QStringLiteral("round(cast(p.DIAMETER as decimal(10,2)))");
    const QString permeter = QStringLiteral("round(%1 * %1 * 0.7853981633974475e0 * %2, 3)").arg(d).arg(s, 0, 'g', 17);
    Verbinding.Uitvoeren(QStringLiteral("START TRANSACTION"));
    // Shaped bars: gross by the length, net by the (mean) cut length.
    Verbinding.Uitvoeren(
        QStringLiteral("update %1 p set p.BGEWICHT=round(%2 * p.LENGTE / 10 * 0.01 * %3, 2),"
                       "p.NGEWICHT=round(%2 * if(p.KLENGTE2<>0,(p.KLENGTE + p.KLENGTE2) / 2,p.KLENGTE) / 10 * 0.01 * %3, 2) "
                       "where p.SOORT='9' or (p.SOORT<>'0' and p.SOORT<'9')")
            .arg(p, permeter, n));
    Verbinding.Uitvoeren(
        QStringLiteral("update %1 p join NET t on t.NUMID=trim(p.DIAMETER) set p.EGEWICHT=t.GEWICHT,"
                       "p.BGEWICHT=round(%2 * t.GEWICHT, 2),p.NGEWICHT=round(%2 * t.GEWICHT, 2),"
                       "p.DEEL1=concat('N',space(9),rpad(t.NUMID,10,' '),rpad(t.HOOFD,10,' '),rpad(t.VERDEEL,10,' '),"
                       "lpad(round(t.LENGTE / 10),6,' '),lpad(round(t.BREED / 10),6,' '),"
                       "lpad(replace(format(t.GEWICHT,2),'.',','),6,' ')) where p.SOORT='N'")
            .arg(p, n));
    Verbinding.Uitvoeren(
        QStringLiteral("update %1 p join SUPPORT t on t.NUMID=trim(p.DIAMETER) set p.EGEWICHT=t.GEWICHT,p.LENGTE=t.LENGTE,"
                       "p.BGEWICHT=round(%2 * t.GEWICHT, 2),p.NGEWICHT=round(%2 * t.GEWICHT, 2),"
                       "p.DEEL1=concat(lpad(t.NUMID,4,' '),lpad(t.LENGTE,4,' '),lpad(replace(format(t.GEWICHT,2),'.',','),4,' ')) "
                       "where p.SOORT in ('S','C')")
            .arg(p, n));
    Verbinding.Uitvoeren(QStringLiteral("update %1 p set p.BGEWICHT=round(%2 * p.EGEWICHT, 2),p.NGEWICHT=round(%2 * p.EGEWICHT, 2) "
                                        "where p.SOORT>'9' and p.SOORT not in ('N','S','C','H','K')")
                             .arg(p, n));
    Verbinding.Uitvoeren(QStringLiteral("update KNIKKAART k join ONDERDEEL o on o.ID=k.ONDID and o.KOPID=1 "
                                        "left join (select KKID,sum(%1) g from %2 group by KKID) x on x.KKID=k.ID "
                                        "set k.GEWICHT=coalesce(x.g,0)")
                             .arg(netto ? QStringLiteral("NGEWICHT") : QStringLiteral("BGEWICHT"), p));
    Verbinding.Uitvoeren(QStringLiteral("COMMIT"));
}

double VloerKopieer(double bron, const QString& nummer)
{
    const qlonglong b = qlonglong(bron);
    Verbinding.Uitvoeren(Kopieeropdracht(QStringLiteral("PROJECT"), QStringLiteral("PROJECT"),
                                         {{QStringLiteral("NUMID"), QStringLiteral("?")}, {QStringLiteral("GELEV_GW"), QStringLiteral("0")}},
                                         QStringLiteral("where s.ID=?")),
                         {nummer, b});
    const qlonglong nieuw = Verbinding.Vraag(QStringLiteral("select last_insert_id()")).rijen.value(0).value(0).toLongLong();
    const QString bronpost = Posttabelnaam(bron), doelpost = Posttabelnaam(double(nieuw));
    if (!IsPosttabel(bronpost) || !IsPosttabel(doelpost)) return 0;
    Verbinding.Uitvoeren("create table " + doelpost + " like " + bronpost);
    Verbinding.Uitvoeren(QStringLiteral("START TRANSACTION"));
    Verbinding.Uitvoeren(Kopieeropdracht(QStringLiteral("ONDERDEEL"), QStringLiteral("ONDERDEEL"),
                                         {{QStringLiteral("KOPID"), QStringLiteral("?")}},
                                         QStringLiteral("where s.KOPID=? order by s.ID")),
                         {nieuw, b});
    // New rows take their IDs in the order they are inserted, so the n-th new part is the copy
    // of the n-th old one, and the same for the schedules.
    const QString delen = QStringLiteral(
        "(select o.ID oud,n.ID nieuw from (select ID,row_number() over (order by ID) r from ONDERDEEL where KOPID=?) o "
        "join (select ID,row_number() over (order by ID) r from ONDERDEEL where KOPID=?) n on n.r=o.r) m");
    Verbinding.Uitvoeren(
        Kopieeropdracht(QStringLiteral("KNIKKAART"), QStringLiteral("KNIKKAART"),
                        {{QStringLiteral("ONDID"), QStringLiteral("m.nieuw")},
                         {QStringLiteral("CDATUM"), QStringLiteral("?")},
                         {QStringLiteral("VRNR"), QStringLiteral("''")},
                         {QStringLiteral("BONNR"), QStringLiteral("0")},
                         {QStringLiteral("VOORSTEL"), QStringLiteral("0")},
                         {QStringLiteral("VRACHT"), QStringLiteral("0")}},
                        "join " + delen + " on m.oud=s.ONDID order by m.nieuw,s.ID"),
        {kk::Klok::Vandaag().toString(QStringLiteral("dd-MM-yy")), b, nieuw});
    const QString staten = QStringLiteral(
        "(select o.ID oud,n.ID nieuw from "
        "(select k.ID,row_number() over (order by k.ONDID,k.ID) r from KNIKKAART k join ONDERDEEL d on d.ID=k.ONDID where d.KOPID=?) o "
        "join (select k.ID,row_number() over (order by k.ID) r from KNIKKAART k join ONDERDEEL d on d.ID=k.ONDID where d.KOPID=?) n "
        "on n.r=o.r) m");
    Verbinding.Uitvoeren(Kopieeropdracht(doelpost, bronpost, {{QStringLiteral("KKID"), QStringLiteral("m.nieuw")}},
                                         "join " + staten + " on m.oud=s.KKID order by m.nieuw,s.ID"),
                         {b, nieuw});
    Verbinding.Uitvoeren(QStringLiteral("COMMIT"));
    return double(nieuw);
}

void VloerVerwijder(double project)
{
    const qlonglong id = qlonglong(project);
    const QString post = Posttabelnaam(project);
    if (IsPosttabel(post)) Verbinding.Uitvoeren("drop table if exists " + post);
    Verbinding.Uitvoeren(QStringLiteral("START TRANSACTION"));
    Verbinding.Uitvoeren(QStringLiteral("delete k from KNIKKAART k join ONDERDEEL o on o.ID=k.ONDID where o.KOPID=?"), {id});
    Verbinding.Uitvoeren(QStringLiteral("delete from ONDERDEEL where KOPID=?"), {id});
    Verbinding.Uitvoeren(QStringLiteral("delete from PROJECT where ID=?"), {id});
    Verbinding.Uitvoeren(QStringLiteral("COMMIT"));
}

void VloerPrint(double onderdeel, int paginas, const QString& bestand)
{
    const auto a = Verbinding.Vraag(
        QStringLiteral("select k.NUMID,k.OMSCHRIJVING,p.NUMID,p.NUMMER,p.DIAMETER,p.AANTAL,p.LENGTE,p.KLENGTE,p.BGEWICHT,"
                       "p.NGEWICHT,p.BESTEMMING,p.OPMERKING,p.SOORT,"
                       "concat(rpad(p.DEEL1,210,' '),rpad(p.DEEL2,210,' '),rpad(p.DEEL3,210,' '),rpad(p.DEEL4,70,' ')) "
                       "from KNIKKAART k join %1 p on p.KKID=k.ID where k.ONDID=? order by k.NUMID,p.NUMID")
            .arg(Posttabelnaam(1)),
        {qlonglong(onderdeel)});
    QPdfWriter pdf(bestand);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(1440);  // twips
    QPainter verf(&pdf);
    QFont letter(QStringLiteral("Courier New"));
    letter.setPointSize(10);
    verf.setFont(letter);
    const int perPagina = std::max(1, int((a.rijen.size() + std::max(paginas, 1) - 1) / std::max(paginas, 1)));
    double totaal = 0;
    int opPagina = 0, blad = 0;
    auto kop = [&] {
        ++blad;
        verf.drawRect(500, 1500, 10500, 14500);
        verf.drawText(550, 1000, Firmaregel);
        verf.drawText(550, 1800, QStringLiteral("Knikkaart : ") + a.rijen.value(0).value(0).toString());
        verf.drawText(9050, 2000, QStringLiteral("Blad : %1").arg(blad, 3));
        for (int k = 0; k < 8; ++k) verf.drawText(550 + k * 1300, 2370, QStringLiteral("Kolom %1").arg(k));
    };
    for (qsizetype i = 0; i < a.rijen.size(); ++i) {
        const auto& rij = a.rijen[i];
        if (opPagina == 0) kop();
        const int y = 2700 + opPagina * (13000 / perPagina);
        const int x[] = {550, 1250, 1950, 2650, 3350, 4350, 5350, 6350, 7350, 8350};
        for (int k = 2; k <= 11; ++k) verf.drawText(x[k - 2], y + 200, rij[k].toString().trimmed());
        const QString figuur = rij[13].toString();
        if (rij[12].toString() == QLatin1String("9")) {
            for (int d = 0; d + 70 <= figuur.size() && !figuur.mid(d, 12).trimmed().isEmpty(); d += 70) {
                auto v = [&](int at) { return figuur.mid(d + at, 3).toInt(); };
                verf.drawLine(5000 + v(0) * 8, y + 300 + v(3) * 4, 5000 + v(6) * 8, y + 300 + v(9) * 4);
                verf.drawText(5000 + v(12) * 8, y + 300 + v(15) * 4, figuur.mid(d + 42, 5).trimmed());
            }
        } else {
            verf.drawRect(5000, y + 300, 3000, 600);
            verf.drawText(5100, y + 700, figuur.trimmed().left(40));
        }
        verf.drawLine(500, y + 1000, 11000, y + 1000);
        totaal += rij[8].toDouble();
        if (++opPagina == perPagina && i + 1 < a.rijen.size()) {
            opPagina = 0;
            pdf.newPage();
        }
    }
    verf.drawText(8425, 15800, QStringLiteral("Totaal %1").arg(totaal, 0, 'f', 2));
}

} // namespace bank
