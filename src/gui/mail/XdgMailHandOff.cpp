#include "mail/XdgMailHandOff.h"

#include "platform/QtConvert.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

// xdg-email's exit codes when it found no way to open a mail program.
constexpr int kNoTool = 3;
constexpr int kActionFailed = 4;

MailResult SaveDraft(const IMapi& message, unsigned flags) { return DraftMailHandOff().Deliver(message, flags); }

}  // namespace

MailResult XdgMailHandOff::Deliver(const IMapi& message, unsigned flags)
{
    QString program = QStandardPaths::findExecutable(m_program);
    if (program.isEmpty()) return SaveDraft(message, flags);

    QStringList arguments;
    for (const std::string& a : message.XdgEmailArguments()) arguments << ToQ(a);
    // The program is started directly with its argument list: no shell reads the values.
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return SaveDraft(message, flags);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool finished = process->waitForFinished(m_waitMs);
    QApplication::restoreOverrideCursor();
    if (!finished) {
        // The mail program holds its compose window open; it outlives this call (and the
        // program: the object is released only when it ends).
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return MailResult::Success;
    }
    bool normal = process->exitStatus() == QProcess::NormalExit;
    int code = process->exitCode();
    delete process;
    if (normal && code == 0) return MailResult::Success;
    if (normal && (code == kNoTool || code == kActionFailed)) return SaveDraft(message, flags);
    return MailResult::Failure;
}

void InstallMailHandOff()
{
    static XdgMailHandOff handOff;
    SetMailHandOff(&handOff);
}
