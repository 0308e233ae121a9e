// Console reporter of Google Benchmark that also prints, at the end, the ratio of
// each "<case>/app" benchmark to its "<case>/baseline" partner. Only the ratios
// carry across machines; the absolute times are this machine's.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &reports) override
    {
        for (const Run &run : reports) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.benchmark_name();
            const auto slash = name.find('/');
            if (slash == std::string::npos)
                continue;
            // "<case>/app/<args>" and "<case>/baseline/<args>" pair up by case and args.
            const std::string kind = name.substr(slash + 1, name.find('/', slash + 1) - slash - 1);
            const std::string rest = name.find('/', slash + 1) == std::string::npos
                ? std::string()
                : name.substr(name.find('/', slash + 1));
            const std::string key = name.substr(0, slash) + rest;
            if (kind == "app")
                m_app[key] = run.GetAdjustedRealTime();
            else if (kind == "baseline")
                m_base[key] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(reports);
    }

    void printRatios(const char *unit) const
    {
        std::printf("\n%-28s %14s %14s %8s\n", "case", "app", "baseline", "ratio");
        for (const auto &[key, app] : m_app) {
            const auto base = m_base.find(key);
            if (base == m_base.end() || base->second <= 0)
                continue;
            std::printf("%-28s %11.0f %s %11.0f %s %7.2fx\n", key.c_str(), app, unit, base->second, unit,
                        app / base->second);
        }
    }

private:
    std::map<std::string, double> m_app;
    std::map<std::string, double> m_base;
};
