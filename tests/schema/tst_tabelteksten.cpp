// The texts the table definitions give, against the texts they gave when every column still
// stood in its own text: the tables an existing database was made with stay the tables the
// program makes and checks. The fixture holds one line per text, "what<TAB>text".
#include "Testprogramma.h"
#include "core/Globalen.h"
#include "core/modKnikkaarten.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Import.h"
#include "schema/Tabeldefinitie.h"

#include <QtTest>

using namespace modKnikkaarten;

namespace {

// Every text the definitions give, under the name the fixture keeps it by.
QMap<QString, QString> Teksten()
{
    QMap<QString, QString> uit;
    VulTabelnamen();
    QStringList namen;
    for (int i = 1; i <= 15; ++i) namen << Tabelnamen[i].toUpper();
    namen << QStringLiteral("P00000001");
    const bool server = ServerModus;
    for (const QString& naam : namen) {
        QString n = naam;
        ServerModus = true;
        uit.insert("TabelDefinitie " + naam, TabelDefinitie(n));
        n = naam;
        ServerModus = false;
        uit.insert("TabelDefinitie zonder server " + naam, TabelDefinitie(n));
        ServerModus = true;
        const QStringList kolommen = Kolomdefinities(naam);
        for (int i = 0; i < kolommen.size(); ++i)
            uit.insert(QStringLiteral("Kolomdefinities %1 %2").arg(naam).arg(i, 2, 10, QChar('0')), kolommen[i]);
        uit.insert("Indexkolommen " + naam, Indexkolommen(naam).join(','));
    }
    ServerModus = server;
    for (const QString& t : {QStringLiteral("PROJECT"), QStringLiteral("ONDERDEEL"), QStringLiteral("KNIKKAART"),
                             QStringLiteral("P00000001")})
        uit.insert("Aanmaakopdracht " + t, modImport::Aanmaakopdracht(t, modImport::Nieuwnaam(t)));
    for (const QString& t : kk::schema::AanvullendeTabellen()) {
        uit.insert("AanvullendeDefinitie " + t, kk::schema::AanvullendeDefinitie(t));
        uit.insert("AanvullendeAanmaakopdracht " + t, kk::schema::AanvullendeAanmaakopdracht(t));
    }
    uit.insert(QStringLiteral("AanvullendeTabellen"), kk::schema::AanvullendeTabellen().join(','));
    return uit;
}

QMap<QString, QString> Vastgelegd()
{
    QFile f(QStringLiteral(KK_TABELTEKSTEN));
    QMap<QString, QString> uit;
    if (!f.open(QIODevice::ReadOnly)) return uit;
    for (const QString& regel : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts))
        uit.insert(regel.section('\t', 0, 0), regel.section('\t', 1));
    return uit;
}

} // namespace

class TstTabelteksten : public QObject {
    Q_OBJECT

private slots:
    void tekst_data()
    {
        QTest::addColumn<QString>("wat");
        QTest::addColumn<QString>("tekst");
        const auto vast = Vastgelegd();
        QVERIFY(!vast.isEmpty());
        for (auto it = vast.cbegin(); it != vast.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    }
    void tekst()
    {
        QFETCH(QString, wat);
        QFETCH(QString, tekst);
        QCOMPARE(Teksten().value(wat), tekst);
    }

    // No text more or fewer than the fixture holds.
    void dezelfdeTeksten() { QCOMPARE(Teksten().keys(), Vastgelegd().keys()); }
};

KK_TESTSUITE(tst_tabelteksten, TstTabelteksten, Widgets)
#include "tst_tabelteksten.moc"
