/*
 * Stores a mail as a uniquely named .eml file. The text goes to a hidden .tmp file first and is
 * renamed once written, so a reader looking for .eml names never meets half a mail.
 */
#include "service/OutboxMailer.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "service/Secrets.h"

namespace service {

OutboxMailer::OutboxMailer(std::string folder, std::string from)
    : folder_(std::move(folder)), from_(std::move(from)) {
    // A failure here is not reported; it shows up later, when send cannot open its file and
    // returns false.
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
}

bool OutboxMailer::send(const std::string& to, const std::string& subject, const std::string& body) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // The counter separates mails of one object within the same millisecond, the random part those
    // of different processes.
    const std::string name = std::to_string(ms) + "-" + std::to_string(counter_++) + "-" +
                             Secrets::randomToken().substr(0, 8) + ".eml";
    const auto path = std::filesystem::path(folder_) / name;
    const auto tmp = std::filesystem::path(folder_) / ("." + name + ".tmp");
    {
        std::ofstream out(tmp, std::ios::binary);
        if (!out)
            return false;
        out << "From: " << from_ << "\r\nTo: " << to << "\r\nSubject: " << subject
            << "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n"
            << body << "\r\n";
        if (!out)
            return false;
    }
    ::chmod(tmp.c_str(), S_IRUSR | S_IWUSR);
    std::error_code ec;
    // Both names are in one folder, so this is a plain rename, not a copy.
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

} // namespace service
