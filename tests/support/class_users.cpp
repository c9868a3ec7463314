// FindClassUsers: system accounts without a home or a shell, left in place for the next run.
#include "tests/support/class_users.h"

#include <QProcess>
#include <QStandardPaths>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// Ensures that three system accounts and the group they share exist, then hands back their ids.
// The group comes first, because an account can only be added to a group that exists. What the
// tools return is not looked at: the user and group databases are read again afterwards and
// decide, so an account made meanwhile by another run counts as found.
const char* const ClassGroup = "zelmar-class";

// Runs an administrator's tool from /usr/sbin; false when it failed.
bool Run(const QString& tool, const QStringList& arguments)
{
    // With folders given, findExecutable searches these and not PATH, which may leave out the
    // administrator's folders.
    const QString program = QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (program.isEmpty())
        return false;
    QProcess process;
    process.start(program, arguments);
    // False too when the tool did not start or ran longer than a minute. The exit code means
    // something only after a normal exit, so that is tested first.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool InGroup(const char* user, const group& klass)
{
    // gr_mem ends with a null pointer and lists supplementary members only; a user whose primary
    // group this is need not appear there.
    for (char* const* member = klass.gr_mem; member && *member; ++member) {
        if (std::string(*member) == user)
            return true;
    }
    return false;
}

// The user, made when missing and put into the class group; another run of the suite may make it meanwhile.
bool FindUser(const char* name, TClassUser& out)
{
    if (!::getpwnam(name))
        Run(QStringLiteral("useradd"), {QStringLiteral("--system"), QStringLiteral("--user-group"),
                                        QStringLiteral("--no-create-home"), QStringLiteral("--home-dir"),
                                        QStringLiteral("/nonexistent"), QStringLiteral("--shell"),
                                        QStringLiteral("/usr/sbin/nologin"), QString::fromLatin1(name)});
    const group* klass = ::getgrnam(ClassGroup);
    if (klass && !InGroup(name, *klass))
        Run(QStringLiteral("usermod"), {QStringLiteral("--append"), QStringLiteral("--groups"),
                                        QString::fromLatin1(ClassGroup), QString::fromLatin1(name)});
    // Both records are read anew: the earlier ones predate useradd and usermod, and the library
    // may reuse their storage on a later call.
    const passwd* user = ::getpwnam(name);
    klass = ::getgrnam(ClassGroup);
    if (!user || !klass || !InGroup(name, *klass))
        return false;
    out = {QString::fromLatin1(name), user->pw_uid, user->pw_gid};
    return true;
}

} // namespace

std::string FindClassUsers(TClassUsers& users)
{
    if (::geteuid() != 0)
        return "a teacher and two students of a class are users only root can make and play as";
    if (!::getgrnam(ClassGroup))
        Run(QStringLiteral("groupadd"), {QStringLiteral("--system"), QString::fromLatin1(ClassGroup)});
    if (!FindUser("zelmar-teacher", users.Teacher) || !FindUser("zelmar-student", users.Student) ||
        !FindUser("zelmar-rival", users.Rival))
        return "the users zelmar-teacher, zelmar-student and zelmar-rival of the group zelmar-class could not be "
               "made (useradd, usermod and groupadd from the passwd package)";
    users.ClassName = QString::fromLatin1(ClassGroup);
    // Relies on the FindUser calls above, which fail when the group cannot be found.
    users.Class = ::getgrnam(ClassGroup)->gr_gid;
    return {};
}
