package umbrine.probes;

import com.harvail.zolk.api.RQADObserverForSO;
import com.harvail.zolk.api.RQGroupObserverForSO;
import com.harvail.zolk.api.RQPlatformObserverForSO;
import com.harvail.zolk.api.RQRealNameAuthObserverForSO;
import com.harvail.zolk.vurt.autoupdate.RQSaveUpdateObserverNative;
import com.toskel.agency.ZolkAgency;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Type;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.FutureTask;
import java.util.stream.Stream;
import umbrine.host.Worker;

/**
 * Calls the bridge's natives by name, with sample arguments, as the SDK would: on a Java thread.
 */
final class Natives {
    private static final List<Method> ALL =
        Stream
            .of(ZolkAgency.class, RQPlatformObserverForSO.class, RQADObserverForSO.class,
                RQGroupObserverForSO.class, RQRealNameAuthObserverForSO.class,
                RQSaveUpdateObserverNative.class)
            .flatMap(type -> Arrays.stream(type.getDeclaredMethods()))
            .filter(method -> Modifier.isNative(method.getModifiers()))
            .sorted(Comparator.comparing(Method::getParameterCount).thenComparing(Method::toString))
            .toList();

    private static Object[] lastArguments;

    /**
     * Gives the description of the result, which is empty when there is none. The arguments are
     * named "t1", "t2" and so on; "name#2" is the second overload.
     */
    static String call(String name, String[] overrides)
        throws InterruptedException, ExecutionException {
        FutureTask<String> task =
            new FutureTask<>(() -> invoke(find(name), new Samples(overrides)));
        Worker.post(task);
        return task.get();
    }

    /** What the last call left in its first argument. */
    static String describeFirstArgument() {
        return Samples.describe(lastArguments[0]);
    }

    private static Method find(String name) {
        String[] parts = name.split("#");
        int overload = parts.length > 1 ? Integer.parseInt(parts[1]) : 1;
        return ALL.stream()
            .filter(method -> method.getName().equals(parts[0]))
            .toList()
            .get(overload - 1);
    }

    private static String invoke(Method method, Samples samples)
        throws ReflectiveOperationException {
        Type[] types = method.getGenericParameterTypes();
        lastArguments = new Object[types.length];
        for (int i = 0; i < types.length; i++) {
            lastArguments[i] = samples.make(types[i], "t" + (i + 1), i + 1);
        }
        Object result = method.invoke(null, lastArguments);
        return method.getReturnType() == void.class ? "" : Samples.describe(result);
    }
}
