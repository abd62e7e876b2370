// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "print/PrintTable.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// "print": the print-out of a clone data file as text, HTML or PDF. Text and HTML are written
// here; a PDF needs Qt's painter, so the verb hands itself to tessarn-cli-clone, which calls
// Prepare and draws the sections.
class PrintCommand {
public:
    static std::string Usage();
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    enum class Format { Text, Html, Pdf };

    // A checked command line with the document loaded and its sections built.
    struct Job {
        std::string output;
        Format format = Format::Text;
        std::vector<PrintTable> sections;
    };
    // The job, or the exit status (after a message on err) when there is none; help goes to
    // out with status 0.
    static std::optional<Job> Prepare(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err, int& status);

    // Writes content to the output ("-" is standard output); returns the exit status.
    static int Deliver(const std::string& output, const std::string& content, std::ostream& out,
                       std::ostream& err);
};
