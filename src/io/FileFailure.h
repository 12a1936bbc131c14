// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Fretloom developers

#pragma once

// Why a file could not be read or written: the step the system refused, with
// its error number for that step, or a kind of file Fretloom never reads nor
// replaces. The window puts it into words; nothing here is meant to be shown
// as it stands.

#include <cstdint>

namespace fretloom {

struct FileFailure {
    enum class Reason : std::uint8_t {
        // The system refused a step; `error` says why.
        LookUp,     // finding the file by its name, following symbolic links
        OpenToRead, // opening it to read
        Read,       // reading it
        Change,     // an existing file that may not be changed
        Create,     // creating the new file in the folder
        Write,      // writing the new file out and closing it
        Replace,    // putting the new file in the old one's place
        SyncFolder, // making its folder's new entry last through a power cut
        // Refused by Fretloom itself; `error` is 0.
        Folder,   // the name is a folder's
        NotAFile, // a device, pipe or socket, which is never read nor replaced
    };

    Reason reason;
    int error = 0;

    friend bool operator==(const FileFailure&, const FileFailure&) = default;
};

} // namespace fretloom
