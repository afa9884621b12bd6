#pragma once
// A loopback relay between the program's connections and the test server, which fails one link
// the way a network does, at one statement of the program:
// - Knip: the server's answer comes back cut after its first packet, and both sides are closed;
// - Stil: the link goes silent and stays open (a dropped Wi-Fi, a VPN or firewall that forgets the
//   connection): nothing passes either way any more, and the server keeps the session. Either
//   the statement never reaches the server, or it does and its answer is lost on the way back.
// Other links, and links made later, pass everything; but for weigerMs after the break new links
// are refused, counted from the first that comes (a server restarting, a link that comes back a
// moment later): each is accepted and reset at once, so that connecting fails there and then. It
// ends with its owner.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <source_location>
#include <thread>
#include <vector>

namespace kk {

class Tussenstation {
public:
    enum class Breuk { Knip, StilVoor, StilNa };

    // The statement is known by its text as the driver sends it (as is, or to be prepared).
    // serverpoort 0: the test server's own (Serverpoort).
    Tussenstation(int serverpoort, const QByteArray& opdracht, Breuk breuk, int weigerMs = 0);
    ~Tussenstation();
    Tussenstation(const Tussenstation&) = delete;
    Tussenstation& operator=(const Tussenstation&) = delete;

    // 0 when the relay could not be set up.
    int Poort() const { return eigenpoort; }
    // The connect string of the test server's database through the relay, the wait for an answer
    // cut to 2 s so that a silent link fails soon; empty when it cannot be made so.
    QString Verbindingstekst(const QString& database) const;
    // How often the statement was met (the link broken).
    int Gebroken() const { return gebroken; }
    // How many new links were refused, and whether it refuses still: true from the first refused
    // link to the end of weigerMs.
    int Geweigerd() const { return geweigerd; }
    bool Weigert() const;
    // How many links it let through, from the start.
    int Doorgelaten() const { return doorgelaten; }

private:
    struct Paar {
        int klant = -1, server = -1;
        QByteArray vanKlant, vanServer;
        enum { Open, Knippen, WachtOpUitvoering, Stil, Dicht } stand = Open;
    };
    int doelpoort, eigenpoort = 0, luister = -1, stop[2] = {-1, -1};
    QByteArray tekst;
    Breuk breuk;
    bool gebruikt = false;
    std::atomic<int> gebroken = 0;
    int weigerMs = 0;
    std::atomic<int> geweigerd = 0, doorgelaten = 0;
    // When the first link was refused, on the steady clock in milliseconds; 0 before.
    std::atomic<qint64> weigerVanaf = 0;
    std::vector<Paar> paren;
    std::thread draad;

    void Loop();
    void Aanneem();
    bool Lees(Paar& p, int fd, QByteArray& buf);
    void VanKlant(Paar& p);
    void VanServer(Paar& p);
    void Sluit(Paar& p);
};

// The loopback TCP port of the test server: the installation's, or else the one the private
// server listens on beside its socket, as the server tells; 0 when it has none.
int Serverpoort();
// Whether a test that breaks a link through the relay must run rather than be skipped when
// the server has no TCP port: in CI (CI=true), where a skip would count as a pass.
bool Breuktestverplicht();
// Whether a break test can run: the server has a TCP port for the relay. Otherwise the test is
// skipped at the caller's line, or fails there where it must run; the caller then returns.
bool Breuktestmogelijk(std::source_location waar = std::source_location::current());

} // namespace kk
