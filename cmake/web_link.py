#!/usr/bin/env python3
"""Links a browser program whose modal boxes wait, with Asyncify on just the functions that can
reach a wait. CMake runs it as the program's linker launcher:

  web_link.py WAITING_IMPORT... -- em++ ...the program's link command...

The program is linked once unoptimised with its functions' names and no Asyncify; every
function that can call a waiting import is read from that, then the real link is run with
ASYNCIFY_ONLY naming them. Asyncify alone assumes that any indirect call may wait, which
instruments almost the whole program: a virtual call or a std::function may reach a box, but
only through a function of the type it calls, so an indirect call here reaches exactly the
table's functions of its type, and a call through emscripten's invoke_* wrappers those of the
wrapper's type less the index.
"""
import os
import re
import subprocess
import sys
from collections import defaultdict

NAME = r'\$([^\s()]+)'


def unescape(name):
    # wasm-dis writes the characters a name may not hold as \XX.
    raw = re.sub(rb'\\([0-9a-fA-F]{2})', lambda m: bytes([int(m.group(1), 16)]),
                 name.encode('utf-8'))
    return raw.decode('utf-8', 'replace')


def signature(text):
    params = re.findall(r'\(param (?:\$\S+ )?([^()]+)\)', text)
    results = re.findall(r'\(result ([^()]+)\)', text)
    return (' '.join(params).split(), ' '.join(results).split())


def waiting_functions(wat, waiting):
    """The functions that can call one of the `waiting` imports, directly or through others."""
    types = {}
    functions = {}          # name -> signature
    imports = {}            # internal name -> field name
    table = []
    calls = defaultdict(set)
    indirect = defaultdict(set)   # caller -> signatures it calls indirectly
    current = None
    for line in wat.splitlines():
        stripped = line.strip()
        if line.startswith(' (type '):
            m = re.match(r' \(type ' + NAME + r' \(func(.*)\)\)$', line)
            if m:
                params, results = signature(m.group(2))
                types[m.group(1)] = (tuple(params), tuple(results))
        elif line.startswith(' (import '):
            m = re.match(r' \(import "[^"]*" "([^"]*)" \(func ' + NAME + r'(.*)\)\)$', line)
            if m:
                imports[m.group(2)] = m.group(1)
                t = re.search(r'\(type ' + NAME + r'\)', m.group(3))
                functions[m.group(2)] = types[t.group(1)] if t else tuple(map(tuple, signature(m.group(3))))
        elif line.startswith(' (elem '):
            table += re.findall(NAME, line)
        elif line.startswith(' (func '):
            m = re.match(r' \(func ' + NAME + r'(.*)$', line)
            current = m.group(1)
            t = re.search(r'\(type ' + NAME + r'\)', m.group(2))
            functions[current] = types[t.group(1)] if t else tuple(map(tuple, signature(m.group(2))))
        elif current and stripped.startswith('(call '):
            calls[current].add(re.match(r'\(call ' + NAME, stripped).group(1))
        elif current and stripped.startswith('(call_indirect'):
            t = re.search(r'\(type ' + NAME + r'\)', stripped)
            indirect[current].add(types[t.group(1)])
    if not functions or not table and indirect:
        raise SystemExit('web_link.py: no functions or no table read from the unoptimised program')
    # A call through invoke_TYPE calls the table's function at its first argument.
    for caller, callees in calls.items():
        for callee in callees:
            if imports.get(callee, '').startswith('invoke_'):
                params, results = functions[callee]
                indirect[caller].add((params[1:], results))
    by_type = defaultdict(set)
    for name in table:
        by_type[functions[name]].add(name)
    callers = defaultdict(set)
    for caller, callees in calls.items():
        for callee in callees:
            callers[callee].add(caller)
    for caller, sigs in indirect.items():
        for sig in sigs:
            for callee in by_type[sig]:
                callers[callee].add(caller)
    waiting_set = set(waiting)
    reach = [name for name, field in imports.items() if field in waiting_set]
    found = set(reach)
    while reach:
        for caller in callers[reach.pop()]:
            if caller not in found:
                found.add(caller)
                reach.append(caller)
    return sorted(unescape(name) for name in found if name not in imports)


def main():
    split = sys.argv.index('--')
    waiting, command = sys.argv[1:split], sys.argv[split + 1:]
    output = command[command.index('-o') + 1]
    probe_dir = output + '.calls'
    os.makedirs(probe_dir, exist_ok=True)
    probe = [probe_dir + '/program.js' if i > 0 and command[i - 1] == '-o' else arg
             for i, arg in enumerate(command)]
    # DYNCALLS as Asyncify has them: the page's JavaScript calls into the table through them.
    subprocess.run(probe + ['-O0', '-sASSERTIONS=0', '--profiling-funcs', '-sASYNCIFY=0',
                            '-sDYNCALLS=1'], check=True)
    wat = subprocess.run(['wasm-dis', probe_dir + '/program.wasm'], check=True,
                         stdout=subprocess.PIPE).stdout.decode('utf-8')
    waits = waiting_functions(wat, waiting)
    if not waits:
        raise SystemExit('web_link.py: nothing reaches %s: no wait could work' % ', '.join(waiting))
    # emcc reads '.' as a space, '#' as '&' and '?' as ',' in these lists; '*' matches any text
    # (so the '*' of a pointer type may match more functions than named: only more are set up
    # to wait).
    names = [re.sub(r'[.#?]', '*', name) for name in waits]
    # The list goes to wasm-opt as one argument, which must stay under the system's limit
    # (128 KiB); a program past it (a test program built with exceptions, whose every call may
    # go through invoke_*) has Asyncify on the whole of it.
    extra = []
    path = output + '.asyncify'
    if sum(len(name) + 1 for name in names) < 120 * 1024:
        with open(path, 'w', encoding='utf-8') as f:
            f.write(''.join(name + '\n' for name in names))
        extra = ['-sASYNCIFY_ONLY=@' + path]
    elif os.path.exists(path):
        os.remove(path)
    linked = subprocess.run(command + extra, stderr=subprocess.PIPE)
    # Names of functions that the optimiser inlined or merged before Asyncify ran: their callers
    # are named too, so wasm-opt's word on each of them says nothing.
    gone = re.compile(r'^warning: Asyncify onlylist contained a non-(matching pattern|existing '
                      r'function name): ')
    told = [line for line in linked.stderr.decode('utf-8', 'replace').splitlines(True)
            if not gone.match(line)]
    sys.stderr.write(''.join(told))
    sys.exit(linked.returncode)


if __name__ == '__main__':
    main()
