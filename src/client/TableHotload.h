// The hot-load of override tables: the list "Config/ConfigHeader/configLst.ini" and then each table
// it names are fetched from the static host ("net.staticUrl"), and a table is written under
// "Config/" of the data folder only when it is a known table and its text loads as that table.
// The title screen offers it; the screen keeps the downloads (it cancels them when it goes away).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/net/NetTransport.h"

namespace Varnok::Client {

class TableHotload {
public:
    // Fetches a file and answers once, whether it came or not.
    using Fetch = std::function<void(const std::string& url, NetCompletion done)>;

    // onTableWritten runs after each table that was accepted (the screen lists the overrides again).
    TableHotload(Fetch fetch, std::function<void()> onTableWritten)
        : fetch_(std::move(fetch)), onTableWritten_(std::move(onTableWritten)) {}

    // The hot-load's addresses on the static host.
    static std::string ConfigListUrl();
    static std::string ConfigUrl(const std::string& table);

    // Fetches the list, then every known table on it. Refused with a hint while a hot-load runs or
    // when the static host is neither HTTPS nor this machine.
    void Start();
    // True from Start (or a list read) until the last of its fetches has answered.
    bool Downloading() const { return pending_ > 0; }

    // Fetches every known table the list names (a byte-order mark and blank lines are skipped;
    // an unknown name is logged and never becomes a path).
    void ReadConfigList(const std::string& bytes);
    // What a downloaded table file does: written as the override only when the name is a known
    // table and the text loads as that table. False (nothing written) otherwise.
    static bool AcceptConfigFile(const std::string& name, const std::string& text);

    // The override tables in the data folder, by name.
    static std::vector<std::string> OverrideTables();
    // Removes every override table, so the built-in ones are read again.
    static void DeleteOverrides();

private:
    void Get(const std::string& url, NetCompletion done);

    Fetch fetch_;
    std::function<void()> onTableWritten_;
    int pending_ = 0;
};

}  // namespace Varnok::Client
