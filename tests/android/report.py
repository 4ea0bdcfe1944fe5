"""How the phone-build checks end: one line per fault, or one line saying all is well."""


def report(faults, all_well):
    """Prints the faults (or `all_well` when there are none); the exit status to return."""
    for f in faults:
        print(f)
    if not faults:
        print(all_well)
    return 1 if faults else 0
