#include "EigenerBildschirm.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <vector>
#include <unistd.h>

namespace {

// Its output goes to `ausgabe` (a file), else nowhere.
pid_t starteProgramm(const QList<QByteArray>& argumente, int behalteFd = -1, const char* ausgabe = nullptr)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // Its own process group, so that nothing it starts outlives the test.
        setpgid(0, 0);
        // Its output is not the test's: a test's pipe must end with the test.
        const int ziel = ausgabe ? open(ausgabe, O_WRONLY | O_CREAT | O_TRUNC, 0600) : open("/dev/null", O_WRONLY);
        dup2(ziel, STDOUT_FILENO);
        dup2(ziel, STDERR_FILENO);
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != behalteFd)
                close(fd);
        std::vector<char*> argv;
        for (const QByteArray& argument : argumente)
            argv.push_back(const_cast<char*>(argument.constData()));
        argv.push_back(nullptr);
        execvp(argv.front(), argv.data());
        _exit(127);
    }
    return pid;
}

void beende(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(-pid, SIGTERM);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Read with popen: the constructor runs before any Qt application exists.
QByteArray wurzelEigenschaft(const char* name)
{
    QByteArray ausgabe;
    FILE* xprop = popen(QByteArray("xprop -root ").append(name).append(" 2>/dev/null").constData(), "r");
    if (!xprop)
        return ausgabe;
    char puffer[4096];
    while (const std::size_t gelesen = fread(puffer, 1, sizeof puffer, xprop))
        ausgabe.append(puffer, qsizetype(gelesen));
    pclose(xprop);
    return ausgabe;
}

} // namespace

EigenerBildschirm::EigenerBildschirm(QSize groesse)
{
    int kanal[2];
    if (pipe(kanal) != 0)
        qFatal("no pipe for Xvfb");
    const QByteArray bildschirm = QByteArray::number(groesse.width()) + 'x' + QByteArray::number(groesse.height())
                                  + "x24";
    // Xvfb picks a free display itself and writes its number into the pipe.
    m_xvfb = starteProgramm({"Xvfb", "-displayfd", QByteArray::number(kanal[1]), "-screen", "0", bildschirm,
                             "-nolisten", "tcp"},
                            kanal[1]);
    close(kanal[1]);
    QByteArray nummer;
    char zeichen = 0;
    while (read(kanal[0], &zeichen, 1) == 1 && zeichen != '\n')
        nummer += zeichen;
    close(kanal[0]);
    if (nummer.isEmpty())
        qFatal("Xvfb did not start (scripts/setup.sh installs xvfb)");
    m_anzeige = QStringLiteral(":") + QString::fromLatin1(nummer);
    qputenv("DISPLAY", m_anzeige.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");

    // What openbox says when it gives up names the reason.
    const QByteArray protokoll = "/tmp/openbox-" + QByteArray::number(getpid()) + ".log";
    const auto abbruch = [&](const QByteArray& grund) {
        beende(m_openbox);
        beende(m_xvfb);
        m_openbox = m_xvfb = 0;
        QByteArray gesagt;
        if (FILE* datei = fopen(protokoll.constData(), "r")) {
            char puffer[4096];
            gesagt = QByteArray(puffer, qsizetype(fread(puffer, 1, sizeof puffer, datei)));
            fclose(datei);
        }
        unlink(protokoll.constData());
        qFatal("%s (scripts/setup.sh installs openbox); openbox said: %s", grund.constData(), gesagt.constData());
    };
    // A loaded machine may need many seconds; openbox ending early is tried
    // again a few times, as a display just made may not take it at once.
    constexpr int sekunden = 120;
    constexpr int starts = 3;
    int status = 0;
    for (int start = 1; start <= starts; ++start) {
        m_openbox = starteProgramm({"openbox", "--sm-disable"}, -1, protokoll.constData());
        for (int versuch = 0; versuch < sekunden * 20; ++versuch) {
            if (wurzelEigenschaft("_NET_SUPPORTING_WM_CHECK").contains("window id")) {
                unlink(protokoll.constData());
                return;
            }
            if (waitpid(m_openbox, &status, WNOHANG) == m_openbox) {
                m_openbox = 0;
                break;
            }
            usleep(50000);
        }
        if (m_openbox)
            abbruch("openbox did not announce itself as window manager of display " + nummer + " within "
                    + QByteArray::number(sekunden) + " s");
        usleep(500000);
    }
    abbruch("openbox ended (status " + QByteArray::number(status) + ") " + QByteArray::number(starts)
            + " times before it took over display " + nummer);
}

EigenerBildschirm::~EigenerBildschirm()
{
    beende(m_openbox);
    beende(m_xvfb);
}

void EigenerBildschirm::warteAufFensterManager()
{
    QTest::qWait(400);
}

QList<quint64> EigenerBildschirm::stapel()
{
    QList<quint64> fenster;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    const QString ausgabe = QString::fromLatin1(wurzelEigenschaft("_NET_CLIENT_LIST_STACKING"));
    for (const QRegularExpressionMatch& treffer : id.globalMatch(ausgabe))
        fenster.append(treffer.captured().toULongLong(nullptr, 16));
    return fenster;
}
