#pragma once
// Another program run beside the report in the same sitting (the machine's floor, a fresh start of the
// game), timed from its exec: the instant is noted in its environment just before, and it reports its
// figures on stdout, one "name value" a line, and its start's steps as "step MS WHAT".

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace budgets {

struct ChildFigures {
    bool ran = false;  // exited 0
    double seconds = 0.0;  // from just before its exec to its exit
    std::string failure;
    std::map<std::string, double> figures;
    std::vector<std::pair<std::string, double>> steps;  // what, milliseconds from the exec
};

ChildFigures runTimedChild(const std::vector<std::string>& argv);

}  // namespace budgets
