// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace fretloom::test {

// A disk of a few KiB (tmpfs) on a folder, in a mount namespace of this
// thread's own, so it is never seen outside the test and goes with it. Only
// root may mount; elsewhere mounted() is false.
class SmallDisk {
  public:
    SmallDisk(const QString& folder, const char* options) : m_folder(QFile::encodeName(folder)) {
        m_mounted =
            privateMounts() && ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options) == 0;
    }
    ~SmallDisk() {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    bool makeReadOnly() {
        return ::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) ==
               0;
    }

  private:
    static bool privateMounts() {
        static const bool made = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                                 ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return made;
    }

    QByteArray m_folder;
    bool m_mounted = false;
};

} // namespace fretloom::test
