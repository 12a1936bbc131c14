// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Root is granted every permission, so a test of a permission failure run by
// root acts as the user nobody while this lives; anyone else stays as they
// are. Tests run as root (as CI runs them) check canReach() and fail when it
// is false, so that such a test is never skipped without a word.

#include <QFile>
#include <QString>
#include <QtGlobal>

#include <fcntl.h>
#include <unistd.h>

namespace fretloom::test {

class WithoutPrivileges {
  public:
    WithoutPrivileges() {
        if (::geteuid() != 0)
            return;
        m_wasRoot = true;
        m_dropped = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    }
    ~WithoutPrivileges() {
        if (m_wasRoot && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("cannot become root again");
    }
    WithoutPrivileges(const WithoutPrivileges&) = delete;
    WithoutPrivileges& operator=(const WithoutPrivileges&) = delete;

    // Whether the test can go on: privileges dropped where they had to be,
    // and the folder still reachable by whoever the test now acts as.
    bool canReach(const QString& folder) const {
        return (!m_wasRoot || m_dropped) &&
               ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), X_OK, AT_EACCESS) == 0;
    }

  private:
    static constexpr uid_t kNobody = 65534;
    bool m_wasRoot = false;
    bool m_dropped = false;
};

} // namespace fretloom::test
